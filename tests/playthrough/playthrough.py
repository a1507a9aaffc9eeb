"""The whole game as one player's run, from the first launch to the photo
shoot and back to the level map, as a headless script. The whole-game test
and scripts/screenshots share it: each step is plain script lines, and at
each `moment` the caller adds what it wants there (dumps and shots for the
test, the README's pictures for the screenshots).

Portrait 768 x 1024. Each level is reached through the previous level's
next button (the first from the level map), played to its completion where
it has one, and left through its next button again.
"""

# What the run chooses, level by level (item numbers from 1).
MAKEUP = {1: 2, 2: 1, 3: 2, 4: 2, 5: 2, 6: 2, 7: 2, 8: 2, 9: 2, 10: 2}  # category: item
MAKEUP_UNLOCKED = (2, 1)  # tikka 1 is behind a video (slot 5)
HAND_HENNA, LEG_HENNA = 3, 2
DRESSUP = [(1, 1), (2, 2), (3, 2), (4, 3), (5, 3)]  # hair, dress, tikka, earrings, necklace
GROOM = {1: 3, 2: 2, 3: 3}

# The look state that the run leaves for the photo shoot.
EXPECTED_LOOK = {
    "WhichHairTouch": 1, "WhichTikkaTouch": 2, "WhichBindiTouch": 2, "WhichEyeBallTouch": 2,
    "WhichBlushTouch": 2, "WhichLipstickTouch": 2, "WhichEyeLashTouch": 2, "WhichEyeShadowTouch": 2,
    "WhichEaringTouch": 3, "WhichNecklaceTouch": 3, "WhichDressTouch": 2,
    "WhichHandMehandiTouch": HAND_HENNA, "WhichLegMehandiTouch": LEG_HENNA,
}
# The unlocks the run watches a video for: (level, lock key).
UNLOCKS = [(1, "MakeupView_5"), (2, "GajraView_1"), (2, "GajraView_2"), (4, "HandDecoration_1"),
           (4, "HandDecoration_2"), (6, "LegDecoration_1"), (6, "LegDecoration_2"), (7, "KamarBandh_1"),
           (7, "KamarBandh_2")]

LEVEL_CLASSES = {1: "MakeupView", 2: "GajraView", 3: "HandBackMehndi", 4: "HandDecoration",
                 5: "HandBackMehndi", 6: "LegDecoration", 7: "KamarBandh", 8: "DressupView",
                 9: "MenDressup", 10: "PhotoShoot"}

# Design points (portrait) the run taps that no single sprite names.
MAKEUP_BAR_NEXT = (718, 170)
DRESSUP_BAR_NEXT = (708, 167)
GROOM_BUTTONS = {1: (71, 700), 2: (71, 548), 3: (71, 360)}
GROOM_SPOTS = [(693, 692), (693, 512), (693, 322)]
GROOM_NEXT_PAGE = (693, 198)
PHOTO_BACKDROP_BUTTON = (708, 512)
ON_GROOM, ON_BRIDE = (229, 489), (464, 521)


class Run:
    """Builds the script. `moment(name)` returns the lines to add at a named
    point; the default adds nothing."""

    def __init__(self, moment=None):
        self.lines = []
        self.moment = moment or (lambda name: [])

    def add(self, *commands):
        self.lines.extend(commands)

    def mark(self, name):
        self.lines.extend(self.moment(name))

    def tap(self, image, then=0.5):
        self.add("tap @%s" % image, "wait %g" % then)

    def tap_at(self, point, then=0.5):
        self.add("tap %d %d" % point, "wait %g" % then)

    def watch_video_for(self, image):
        """A locked item's tap, the video watched, back on the level."""
        self.add("tap @%s" % image, "wait 1.04", "host reward", "wait 0.5")

    def next_level(self, settle=5.5):
        # Press 0.4 s, fade 1 s, loading screen 1 s and its fade, then the
        # level's listener delay.
        self.tap("setting_next.png", then=settle)

    def text(self):
        return "\n".join(self.lines) + "\n"


def level_1(r):
    for c in range(1, 11):
        if c % 2 == 1 and c > 1:
            r.tap_at(MAKEUP_BAR_NEXT, then=0.6)
        r.tap("MV_panel_tools_%d.png" % c, then=1.2)
        item = "MV_panelItem_%d_%d.png" % (c, MAKEUP[c])
        if (c, MAKEUP[c]) == MAKEUP_UNLOCKED:
            r.watch_video_for(item)
        r.tap(item, then=1.0)
        if c == 1:
            r.mark("makeup-started")


def level_2(r):
    r.watch_video_for("GV_PanelButton1.png")
    r.watch_video_for("GV_PanelButton4.png")
    for panel in (1, 2, 3, 4):
        r.tap("GV_PanelButton%d.png" % panel, then=0.6)


def henna(r, thumbnail, design):
    r.tap(thumbnail % design, then=1.2)


def decorations(r, button, tools, locked):
    for tool in locked:
        r.watch_video_for(button % tool)
    for tool in tools:
        r.tap(button % tool, then=0.8)


def level_8(r):
    for c, item in DRESSUP:
        if c == 4:
            r.tap_at(DRESSUP_BAR_NEXT, then=0.6)
        button = {1: "MV_panel_tools_1.png", 2: "DV_Panel_item_2.png", 3: "MV_panel_tools_2.png",
                  4: "MV_panel_tools_9.png", 5: "MV_panel_tools_10.png"}[c]
        r.tap(button, then=1.3)
        pattern = {1: "MV_panelItem_1_%d.png", 2: "DV_panelItem2_%d.png", 3: "MV_panelItem_2_%d.png",
                   4: "MV_panelItem_9_%d.png", 5: "MV_panelItem_10_%d.png"}[c]
        r.tap(pattern % item, then=1.0)


def level_9(r):
    for c, item in GROOM.items():
        r.tap_at(GROOM_BUTTONS[c], then=1.2)
        r.tap_at(GROOM_SPOTS[(item - 1) % 3], then=1.7)


def level_10(r):
    # The new backdrop's celebration is over before the photo.
    r.tap_at(PHOTO_BACKDROP_BUTTON, then=5.5)
    r.tap_at(ON_GROOM, then=0.3)
    r.tap_at(ON_BRIDE, then=0.5)
    r.mark("photo-ready")
    r.tap("Setting_Camera.png", then=1.2)
    r.mark("photo-taken")


# How the run plays each level, by number.
PLAYS = {
    1: level_1,
    2: level_2,
    3: lambda r: henna(r, "HM_MehandiThumb%d.png", HAND_HENNA),
    4: lambda r: decorations(r, "HD_PanelTool%d.png", (1, 2, 3, 4), (3, 4)),
    5: lambda r: henna(r, "LM_MehandiThumb%d.png", LEG_HENNA),
    6: lambda r: decorations(r, "LD_PanelTool%d.png", (1, 2, 3, 4), (2, 4)),
    7: lambda r: decorations(r, "KB_Thumb%d.png", (1, 2, 3), (1, 3)),
    8: level_8,
    9: level_9,
    10: level_10,
}


def build(moment=None):
    """The whole run as script text. Moments: "title", "map", "level-N"
    (level N settled, before its play), "level-N-done" (played, before its
    next button), "makeup-started", "photo-ready", "photo-taken", "end"."""
    r = Run(moment)
    r.add("wait 5")
    r.mark("title")
    r.tap("MS_play-button.png", then=6)
    r.mark("map")
    r.tap("Level1.png", then=6)
    for level in sorted(PLAYS):
        r.mark("level-%d" % level)
        PLAYS[level](r)
        r.mark("level-%d-done" % level)
        if level < max(PLAYS):
            r.next_level()
    r.tap("setting_Menu.png", then=5)
    r.mark("end")
    return r.text()
