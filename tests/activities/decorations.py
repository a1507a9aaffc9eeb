"""Every decoration a player puts on a figure lies on the part of the figure
it belongs to, in each portrait window shape: makeup on the face, henna on
the hands and legs, ornaments on the hand and the leg, the belt on the
waist, the dress on the body, the groom's garments on the groom, and what
levels 8 and 10 carry over from the levels before. (The garlands of level
2 on the hair: gajra.py.)

One player goes from level 1 through every next button to level 10 on an
installation whose rewarded videos were all watched on an earlier launch
(no item is locked), choosing every design of every decoration on the way,
and a dump after each choice is checked: the decoration shows the design
just chosen and its box lies on its part's box; where it is worn on the
part its middle lies on what the part's picture draws (not on the empty
margin of its box); what frames the part or hangs from it has at least its
middle in the part's box."""
from layout import PORTRAITS, LayoutChecks, centre, placed
from pixels import drawn_at
from run_script import ScriptTest, main, window_args

from levels import lines, store_locks, to_level

FACE, BUST = "SV_Character5.png", "SV_Character1.png"
PRESS = 0.45  # an ornament tool takes no tap during its 0.4 s press

# How closely a decoration keeps to its part: worn on what the part draws,
# its middle within the part's box (a pendant, a head garment above the
# face), or only sharing some of the box (hair framing the face).
DRAWN, BOX, EDGE = "drawn", "box", "edge"
# Makeup categories (level 1): the bride's picture and the part it is worn on.
MAKEUP = {1: ("MV_Hair%d.png", FACE, EDGE), 2: ("MV_Tikka%d.png", FACE, DRAWN),
          3: ("MV_Bindi%d.png", FACE, DRAWN), 4: ("MV_EyeballUsed%d.png", FACE, DRAWN),
          5: ("MV_Blush%d.png", FACE, DRAWN), 6: ("MV_Lips%d.png", FACE, DRAWN),
          7: ("MV_EyeLash%d.png", FACE, DRAWN), 8: ("MV_EyeShadow%d.png", FACE, DRAWN),
          9: ("MV_Earing%d.png", FACE, DRAWN), 10: ("MV_Necklace%d.png", BUST, DRAWN)}
# Dress-up categories (level 8): button, item picture, items a page, what it puts on.
BODY = "DV_BodyLower.png"
DRESSUP = {1: ("MV_panel_tools_1.png", "MV_panelItem_1_%d.png", 2, "MV_Hair%d.png", FACE, EDGE),
           2: ("DV_Panel_item_2.png", "DV_panelItem2_%d.png", 2, "DV_Dress%d.png", BODY, DRAWN),
           3: ("MV_panel_tools_2.png", "MV_panelItem_2_%d.png", 2, "MV_Tikka%d.png", FACE, DRAWN),
           4: ("MV_panel_tools_9.png", "MV_panelItem_9_%d.png", 3, "MV_Earing%d.png", FACE, DRAWN),
           5: ("MV_panel_tools_10.png", "MV_panelItem_10_%d.png", 3, "MV_Necklace%d.png", BODY, DRAWN)}
# Ornament levels: tool picture, ornament picture, tools, the part they
# decorate, the pieces that hang from it (the belt's pendant) rather than
# lie on it.
ORNAMENTS = {4: ("HD_PanelTool%d.png", "HD_Panel%d_UI%d.png", 4, "HD_hand.png", ()),
             6: ("LD_PanelTool%d.png", "LD_Panel%d_UI%d.png", 4, "LD_leg.png", ()),
             7: ("KB_Thumb%d.png", "KB_Panel%d_UI%d.png", 3, "KB_kamarbandh.png", (3,))}
HANGING = ORNAMENTS[7][4]
# Henna levels: thumbnail, black design, limb, the limbs' indexes among the
# shown limb sprites (the hands carry mirrored copies as children).
HENNA = {3: ("HM_MehandiThumb%d.png", "HM_BlackMehndi_%d.png", "Hand_Front.png", (0, 2)),
         5: ("LM_MehandiThumb%d.png", "LM_BlackMehandi_%d.png", "Leg_Front.png", (0, 1))}
GROOM_FACE = ("MD_Face1.png", "MD_Face2.png")


class Path:
    """The player's script with, after each choice, a dump and what it must show:
    (decoration picture, its index among shown sprites with it, part
    picture(s), the part's index, how closely it keeps to the part)."""

    def __init__(self):
        self.script = ""
        self.checks = []  # (dump name, [rule, ...])

    def add(self, *commands):
        self.script += lines(*commands)

    def check(self, rules):
        name = "d%d.json" % len(self.checks)
        self.add("dump " + name)
        self.checks.append((name, rules))

    def next_level(self):
        self.add("tap @setting_next.png", "wait 6")


def on(decoration, part, how=DRAWN, index=0, part_index=0):
    return (decoration, index, part if isinstance(part, tuple) else (part,), part_index, how)


def makeup(path):
    bar_page = 0
    for c, (picture, part, how) in MAKEUP.items():
        while bar_page < (c - 1) // 2:
            path.add("tap @Panel_Next.png#0", "wait 0.45")  # bar next
            bar_page += 1
        path.add("tap @MV_panel_tools_%d.png" % c, "wait %g" % (1.1 if c == 1 else 0.85))
        for k in range(1, 11):
            if k > 1 and k % 2 == 1:
                path.add("tap @Panel_Next.png#2", "wait 0.85")  # item next
            path.add("tap @MV_panelItem_%d_%d.png" % (c, k), "wait 0.45")
            path.check([on(picture % k, part, how)])


def henna(path, level):
    thumb, design, limb, limbs = HENNA[level]
    for n in range(1, 11):
        if n > 1:  # design 1 is the one shown on arrival
            if n in (4, 7, 10):
                path.add("tap @Panel_Next.png#1", "wait 0.9")
            path.add("tap @" + thumb % n, "wait 0.5")
        path.check([on(design % n, limb, index=i, part_index=limbs[i]) for i in (0, 1)])


def ornaments(path, level, earlier=()):
    tool, item, tools, part, hanging = ORNAMENTS[level]
    for t in range(1, tools + 1):
        for k in range(1, 11):  # the first tap shows design 1, each next one the next design
            path.add("tap @" + tool % t, "wait %g" % PRESS)
            path.check([on(item % (t, k), part, BOX if t in hanging else DRAWN)] + list(earlier))


def dressup(path):
    bar_page = 0
    for c, (button, item, per_page, picture, part, how) in DRESSUP.items():
        while bar_page < (c - 1) // 3:
            path.add("tap @Panel_Next.png#0", "wait 0.45")
            bar_page += 1
        path.add("tap @" + button, "wait %g" % (1.1 if c == 1 else 0.85))
        for k in range(1, 11):
            if k > 1 and (k - 1) % per_page == 0:
                path.add("tap @Panel_Next.png#2", "wait 0.85")
            path.add("tap @" + item % k, "wait 0.45")
            path.check([on(picture % k, part, how)])


def groom(path):
    # A garment and its item in the panel show the same picture: while the
    # groom wears it, the panel's copy is the second one in the tree.
    worn = {1: None, 2: None, 3: 1}
    for c in (1, 2, 3):
        path.add("tap @MDV_Panel_item_%d.png" % c, "wait 1.2")
        for k in range(1, 11):
            if k > 1 and (k - 1) % 3 == 0:
                path.add("tap @Panel_Next.png#0", "wait 0.9")
            path.add("tap @MDV_Panel%d_UI%d.png#%d" % (c, k, 1 if worn[c] == k else 0), "wait 0.5")
            worn[c] = k
            path.check([GARMENTS[c](k, worn[3])])


# The groom's garments: the head garment above the face, the chest garment
# on the figure the legs garment draws, which in turn carries the face.
# (item k, the legs garment worn)
GARMENTS = {1: lambda k, legs: on("MDV_Panel1_UI%d.png" % k, GROOM_FACE, BOX),
            2: lambda k, legs: on("MDV_Panel2_UI%d.png" % k, "MDV_Panel3_UI%d.png" % legs),
            3: lambda k, legs: on("MDV_Panel3_UI%d.png" % k, GROOM_FACE, EDGE)}


def bride_as_carried(dress, with_hands):
    """The full-length bride after every earlier level's last choice (design
    10 of everything; the dress as built until one is chosen): makeup in the quarter-size head on its face, the belt
    on its base and the base on the body, hand ornaments 2 to 4 on the hand
    (piece 1 never shows on this figure)."""
    rules = [on(picture % 10, BODY if part == BUST else part, how) for picture, part, how in MAKEUP.values()]
    rules += [on("DV_Dress%d.png" % dress, BODY), on("KB_kamarbandh.png", BODY)]
    rules += [on("KB_Panel%d_UI10.png" % p, "KB_kamarbandh.png", BOX if p in HANGING else DRAWN) for p in (1, 2, 3)]
    if with_hands:
        rules += [on("HD_Panel%d_UI10.png" % p, "DV_up_hand.png") for p in (2, 3, 4)]
    return rules


def whole_game():
    path = Path()
    path.script += to_level(1)
    makeup(path)
    path.next_level()  # the garlands of level 2: gajra.py
    path.next_level()
    henna(path, 3)
    path.next_level()
    # The red henna of level 3's last design shows on the hand of level 4.
    ornaments(path, 4, earlier=[on("HM_RedMehndi_10.png", "HD_hand.png")])
    path.next_level()
    henna(path, 5)
    path.next_level()
    ornaments(path, 6)
    path.next_level()
    ornaments(path, 7)
    path.next_level()
    path.check(bride_as_carried(dress=1, with_hands=True))
    dressup(path)
    path.next_level()
    groom(path)
    path.next_level()
    path.check(bride_as_carried(dress=10, with_hands=False)
               + [GARMENTS[c](10, 10) for c in (1, 2, 3)])
    return path


class Decorations(ScriptTest, LayoutChecks):
    def shown(self, dump, image):
        return [p for p in placed(dump) if p.node.get("image") == image and p.shown and p.node["opacity"] > 0]

    def test_in_portrait_windows_every_decoration_lies_on_its_part_of_the_figure(self):
        path = whole_game()
        for window in PORTRAITS:
            with self.subTest(window=window):
                data = self.run_script("wait 0.1\n").data_dir  # the first launch seeds the locks
                store_locks(data, set())
                run = self.run_script(path.script, args=window_args(window), data=data)
                for name, rules in path.checks:
                    d = run.dump(name)
                    for decoration, index, parts, part_index, how in rules:
                        where = "%s after %s in %s" % (decoration, name, d["scene"])
                        found = self.shown(d, decoration)
                        self.assertGreater(len(found), index, "%s is not shown" % where)
                        part = [p for image in parts for p in self.shown(d, image)]
                        self.assertGreater(len(part), part_index, "%s: no part %s" % (where, parts))
                        self.assertOn(found[index], part[part_index].rest_box, "%s (%s)" % (parts[0], name))
                        if how in (BOX, DRAWN):
                            self.assertCentredOn(found[index], part[part_index].rest_box, parts[0])
                        if how == DRAWN:
                            middle = centre(found[index].rest_box)
                            self.assertTrue(drawn_at(part[part_index], middle), "the middle of %s %s is not on "
                                            "what %s draws" % (where, [round(v) for v in middle], parts[0]))


if __name__ == "__main__":
    main()
