"""The two bride levels' choosing, as a player taps through it, and finders
for their dumps. Positions are the design's (portrait 768 x 1024, no phone
band), so a tap lands where the level puts its arrows and items."""
from run_script import walk

from levels import lines, scene_layer

# level: bar buttons a page, bar next / previous arrow, item next / previous
# arrow, category -> button position, category -> (items a page, spots),
# category -> item picture, category -> button picture.
MAKEUP = {
    "level": 1, "scene": "MakeupView", "per_bar_page": 2, "categories": 10,
    "bar_next": (718, 170), "bar_prev": (49, 170), "item_next": (698, 278), "item_prev": (698, 750),
    "buttons": {1: (243, 250), 2: (541, 230), 3: (245, 192), 4: (508, 190), 5: (219, 220),
                6: (504, 220), 7: (239, 200), 8: (504, 220), 9: (219, 220), 10: (504, 220)},
    "spots": {c: [(700, 620), (700, 390)] for c in range(1, 11)},
    "item": lambda c, k: "MV_panelItem_%d_%d.png" % (c, k),
    "button": lambda c: "MV_panel_tools_%d.png" % c,
}
DRESSUP_PICTURES = {1: 1, 3: 2, 4: 9, 5: 10}  # category -> the makeup category whose pictures it shows
DRESSUP = {
    "level": 8, "scene": "DressupView", "per_bar_page": 3, "categories": 5,
    "bar_next": (708, 167), "bar_prev": (60, 167), "item_next": (701, 413), "item_prev": (701, 879),
    "buttons": {1: (190, 239), 2: (396, 239), 3: (578, 239), 4: (260, 239), 5: (486, 239)},
    "spots": {1: [(700, 750), (700, 550)], 2: [(700, 750), (700, 550)], 3: [(700, 750), (700, 550)],
              4: [(700, 780), (700, 630), (700, 480)], 5: [(700, 780), (700, 630), (700, 480)]},
    "item": lambda c, k: ("DV_panelItem2_%d.png" % k if c == 2
                          else "MV_panelItem_%d_%d.png" % (DRESSUP_PICTURES[c], k)),
    "button": lambda c: "DV_Panel_item_2.png" if c == 2 else "MV_panel_tools_%d.png" % DRESSUP_PICTURES[c],
}

# An arrow's pulse takes 0.4 s and the items it shows grow for 0.8 s; the
# panel's first slide holds touches off for 1 s.
AFTER_ARROW = 0.85
AFTER_FIRST_OPEN = 1.1
AFTER_ITEM = 0.45


class Player:
    """Script lines for a player who knows where the level's pages are: it
    pages the bar and the panel as needed, and remembers where it is."""

    def __init__(self, level):
        self.level = level
        self.bar_page = 0
        self.open = 0
        self.item_page = 0
        self.panel_in = False

    def bar_to(self, page):
        out = []
        while self.bar_page != page:
            arrow = self.level["bar_next"] if page > self.bar_page else self.level["bar_prev"]
            self.bar_page += 1 if page > self.bar_page else -1
            out += ["tap %g %g" % arrow, "wait 0.45"]
        return lines(*out)

    def category(self, c):
        """Open category c, paging the bar to it first."""
        out = self.bar_to((c - 1) // self.level["per_bar_page"])
        out += lines("tap %g %g" % self.level["buttons"][c],
                     "wait %g" % (AFTER_ARROW if self.panel_in else AFTER_FIRST_OPEN))
        self.open, self.item_page, self.panel_in = c, 0, True
        return out

    def items_per_page(self):
        return len(self.level["spots"][self.open])

    def page_to(self, page):
        out = []
        while self.item_page != page:
            arrow = self.level["item_next"] if page > self.item_page else self.level["item_prev"]
            self.item_page += 1 if page > self.item_page else -1
            out += ["tap %g %g" % arrow, "wait %g" % AFTER_ARROW]
        return lines(*out)

    def tap_item(self, k):
        """Page the open category to item k and tap it."""
        n = self.items_per_page()
        out = self.page_to((k - 1) // n)
        return out + lines("tap %g %g" % self.level["spots"][self.open][(k - 1) % n], "wait %g" % AFTER_ITEM)

    def choose(self, c, k):
        return (self.category(c) if self.open != c else "") + self.tap_item(k)

    def unlock(self, c, k):
        """Tap a locked item, watch the video and come back to the level."""
        return self.choose(c, k) + lines("wait 1.04", "host reward", "wait 0.5")


def at(node):
    return (node["x"], node["y"])


def sprite(dump, image):
    """The only sprite of the running scene showing `image`."""
    found = dump.nodes(image=image)
    if len(found) != 1:
        raise AssertionError("%d sprites show %s" % (len(found), image))
    return found[0]


def body_layer(dump):
    """The bride's body layer: the scene layer's first plain layer."""
    return [n for n in scene_layer(dump)["children"] if n["type"] == "layer"][0]


def figure(dump):
    """(image, visible) of every sprite of the bride, bottom to top, groups included."""
    return [(n["image"], n["visible"]) for n in walk(body_layer(dump)) if n["type"] == "sprite"]


def worn(dump, prefix):
    """The picture on the bride starting with `prefix` (e.g. "MV_Necklace"),
    or None when that part is hidden."""
    found = [n for n in walk(body_layer(dump)) if n.get("image", "").startswith(prefix)
             and not n["image"].startswith(prefix + "Back")]
    if len(found) != 1:
        raise AssertionError("%d sprites of the bride start with %s" % (len(found), prefix))
    return found[0]["image"] if found[0]["visible"] else None


def hair_back(dump):
    found = [n for n in walk(body_layer(dump)) if n.get("image", "").startswith("MV_HairBack")]
    assert len(found) == 1, found
    return found[0]["image"] if found[0]["visible"] else None


def shown_items(dump, level, c):
    """Item numbers of category c shown in the panel (scale above 0)."""
    return [k for k in range(1, 11) if sprite(dump, level["item"](c, k))["scaleX"] > 0]


def shown_buttons(dump, level):
    return [c for c in range(1, level["categories"] + 1) if sprite(dump, level["button"](c))["scaleX"] > 0]


def arrow(dump, position):
    """The arrow sprite at a design position (its parent layer at the origin)."""
    found = [n for n in dump.nodes(image="Panel_Next.png") if at(n) == position]
    if len(found) != 1:
        raise AssertionError("%d arrows at %s" % (len(found), position))
    return found[0]


def overlays(dump, level, c):
    """Items of category c carrying a visible lock overlay."""
    out = []
    for k in range(1, 11):
        kids = [n for n in sprite(dump, level["item"](c, k))["children"] if n.get("image") == "VideoLock.png"]
        if kids and kids[0]["visible"] and kids[0]["opacity"] > 0:
            out.append(k)
    return out


def trails(dump):
    return [n for n in walk(dump["tree"]) if n.get("plist") == "ToolCompletion.plist"]
