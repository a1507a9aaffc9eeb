"""An input's whole effect and nothing more: a garment or an item changes
only its own part of the figure, each kind of tap plays exactly its sounds,
and the back keys play none. Each step is read between two dumps."""
from run_script import ScriptTest, main, walk

from chooser import DRESSUP, Player, figure
from levels import SCENES, lines, scene_layer, to_level

SPARKLES = {"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"}
# Groom: the strip's category buttons and the panel's three spots.
GROOM_BUTTONS = {1: (71, 700), 2: (71, 548), 3: (71, 360)}
GROOM_SPOTS = [(693, 692), (693, 512), (693, 322)]
# The title and the map, each taking touches.
TITLE = lines("wait 5")
MAP = TITLE + lines("tap @MS_play-button.png", "wait 6")


def sounds_between(before, after):
    """The sounds started after dump `before` up to dump `after` (two dumps
    of one run: the log of the later one goes on from the earlier)."""
    return after.sounds()[len(before.sounds()):]


def assert_item_sounds(test, heard, paged=False, completes=False):
    """An item tap: its tap sound, the one sparkle of the trail it starts and,
    when it completes the level, the completion sound; after a page arrow's
    button sound when the item is on another page."""
    want = ["TapButton.mp3"] * paged + ["TapItem.mp3", "Sparkle"] + ["ViewDone.mp3"] * completes
    test.assertEqual(["Sparkle" if h in SPARKLES else h for h in heard], want, heard)


def groom_figure(dump):
    """(image, visible) of each sprite of the groom layer, in tree order."""
    for node in scene_layer(dump)["children"]:
        if node["type"] == "layer" and any(c.get("image", "").startswith("MD_Face") for c in node["children"]):
            return [(n["image"], n["visible"]) for n in walk(node) if n["type"] == "sprite"]
    raise AssertionError("no groom layer")


def dressed(before, changes):
    """`before` with each sprite whose picture starts with a key of
    `changes` replaced by that key's (image, visible)."""
    out = []
    for image, visible in before:
        hit = [v for k, v in changes.items() if image.startswith(k)]
        out.append(hit[0] if hit else (image, visible))
    return out


class GroomGarments(ScriptTest):
    def test_a_garment_changes_only_its_own_part_of_the_groom_and_sounds_as_an_item(self):
        # category, a free item, the parts it changes
        # (the face is the head garment's alone: the other two come first)
        steps = [(3, 3, {"MDV_Panel3_": ("MDV_Panel3_UI3.png", True)}),
                 (2, 2, {"MDV_Panel2_": ("MDV_Panel2_UI2.png", True)}),
                 (1, 3, {"MDV_Panel1_": ("MDV_Panel1_UI3.png", True), "MD_Face": ("MD_Face2.png", True)}),
                 (2, 3, {"MDV_Panel2_": ("MDV_Panel2_UI3.png", True)}),
                 (1, 1, {"MDV_Panel1_": ("MDV_Panel1_UI1.png", True)})]
        script = to_level(9)
        for i, (c, k, _) in enumerate(steps):
            script += lines("dump before%d.json" % i, "tap %d %d" % GROOM_BUTTONS[c], "wait 1.2",
                            "dump open%d.json" % i, "tap %d %d" % GROOM_SPOTS[(k - 1) % 3], "wait 0.5",
                            "dump chosen%d.json" % i)
        run = self.run_script(script)
        for i, (c, k, changes) in enumerate(steps):
            with self.subTest(category=c, item=k):
                before, opened, chosen = (run.dump("%s%d.json" % (n, i)) for n in ("before", "open", "chosen"))
                self.assertEqual(groom_figure(opened), groom_figure(before), "opening a category dresses nothing")
                self.assertEqual(sounds_between(before, opened), ["TapItem.mp3"])
                self.assertEqual(groom_figure(chosen), dressed(groom_figure(opened), changes))
                assert_item_sounds(self, sounds_between(opened, chosen))
                self.assertEqual(chosen.globals["WhichMenDressTouch"][c], k)

    def test_a_page_arrow_sounds_as_a_button_and_dresses_nothing(self):
        run = self.run_script(to_level(9) + lines("tap 71 700", "wait 1.2", "dump open.json", "tap 693 198",
                                                  "wait 0.9", "dump paged.json"))
        opened, paged = run.dump("open.json"), run.dump("paged.json")
        self.assertEqual(sounds_between(opened, paged), ["TapButton.mp3"])
        self.assertEqual(groom_figure(paged), groom_figure(opened))


class BrideItems(ScriptTest):
    def test_an_item_changes_only_its_own_part_of_the_bride_and_sounds_as_an_item(self):
        # category, a free item, the parts it changes (hair 3 also hides the
        # hair back), whether the bar is paged to reach the category, whether
        # the item panel is, whether the item is the fifth category's
        steps = [(1, 3, {"MV_Hair": ("MV_Hair3.png", True), "MV_HairBack": ("MV_HairBack1.png", False)},
                  False, True, False),
                 (2, 2, {"DV_Dress": ("DV_Dress2.png", True)}, False, False, False),
                 (3, 2, {"MV_Tikka": ("MV_Tikka2.png", True)}, False, False, False),
                 (4, 2, {"MV_Earing": ("MV_Earing2.png", True)}, True, False, False),
                 (5, 2, {"MV_Necklace": ("MV_Necklace2.png", True)}, False, False, True),
                 (1, 1, {"MV_Hair": ("MV_Hair1.png", True), "MV_HairBack": ("MV_HairBack1.png", True)},
                  True, False, False)]
        p = Player(DRESSUP)
        script = to_level(8)
        for i, (c, k, _, _, _, _) in enumerate(steps):
            script += (lines("dump before%d.json" % i) + p.category(c) + lines("dump open%d.json" % i)
                       + p.tap_item(k) + lines("wait 0.5", "dump chosen%d.json" % i))
        run = self.run_script(script)
        for i, (c, k, changes, paged, item_paged, completes) in enumerate(steps):
            with self.subTest(category=c, item=k):
                before, opened, chosen = (run.dump("%s%d.json" % (n, i)) for n in ("before", "open", "chosen"))
                self.assertEqual(figure(opened), figure(before), "opening a category dresses nothing")
                self.assertEqual(sounds_between(before, opened), ["TapButton.mp3"] * paged + ["TapItem.mp3"],
                                 "a bar arrow when paged, then the category")
                # Hair rows name "MV_Hair" and "MV_HairBack": the longer prefix first.
                ordered = dict(sorted(changes.items(), key=lambda kv: -len(kv[0])))
                self.assertEqual(figure(chosen), dressed(figure(opened), ordered))
                assert_item_sounds(self, sounds_between(opened, chosen), item_paged, completes)


class ButtonsAndBackKeys(ScriptTest):
    def test_a_settings_button_press_plays_exactly_the_button_sound(self):
        for level, button in ((1, "setting_Menu.png"), (9, "setting_next.png"), (10, "setting_Menu.png")):
            with self.subTest(level=level, button=button):
                run = self.run_script(to_level(level) + lines("dump at.json", "tap @" + button, "wait 1.2",
                                                              "dump left.json"))
                at, left = run.dump("at.json"), run.dump("left.json")
                self.assertEqual(sounds_between(at, left), ["TapButton.mp3"])
                self.assertEqual(left["tree"]["class"], "LoadingScreen")

    def test_the_back_keys_play_no_sound(self):
        # where, how it gets there, the key
        cases = [("title", TITLE, "key back"), ("map", MAP, "key back"), ("map", MAP, "host back")]
        for level in SCENES:
            for key in ("key back", "host back"):
                cases.append(("level %d" % level, to_level(level), key))
        for where, journey, key in cases:
            with self.subTest(where=where, key=key):
                run = self.run_script(journey + lines("dump at.json", key, "wait 0.5", "dump pressed.json",
                                                      "wait 3", "dump later.json"))
                at = run.dump("at.json")
                self.assertEqual(sounds_between(at, run.dump("pressed.json")), [])
                self.assertEqual(sounds_between(at, run.dump("later.json")), [])


if __name__ == "__main__":
    main()
