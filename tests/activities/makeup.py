"""The makeup level as the player meets it: the close-up bride and the bar,
the bar and item pages with their dimmed arrows, items applied at once with
one sparkle trail at a time, locked items, completion once, and the
advertisement the next button asks for."""
from run_script import ScriptTest, float32, main, walk, window_args

from chooser import (MAKEUP, Player, arrow, at, body_layer, figure, hair_back, overlays, shown_buttons,
                     shown_items, sprite, trails, worn)
from levels import created_at, events_after, lines, scene_layer, taps, to_level

L = MAKEUP

# The lockable items of each category on a fresh install.
LOCKED = {1: [4, 6, 7, 9], 2: [1, 4, 8, 9], 3: [1, 3, 6], 4: [3, 6, 9], 5: [], 6: [3, 8, 10],
          7: [4, 5, 8], 8: [4, 5, 9], 9: [1, 4, 6, 9], 10: [1, 4, 9]}
# Category -> the look-state global it writes and the bride's picture prefix.
WRITES = {1: ("WhichHairTouch", "MV_Hair"), 2: ("WhichTikkaTouch", "MV_Tikka"),
          3: ("WhichBindiTouch", "MV_Bindi"), 4: ("WhichEyeBallTouch", "MV_EyeballUsed"),
          5: ("WhichBlushTouch", "MV_Blush"), 6: ("WhichLipstickTouch", "MV_Lips"),
          7: ("WhichEyeLashTouch", "MV_EyeLash"), 8: ("WhichEyeShadowTouch", "MV_EyeShadow"),
          9: ("WhichEaringTouch", "MV_Earing"), 10: ("WhichNecklaceTouch", "MV_Necklace")}
FRESH_FIGURE = [
    ("MV_HairBack1.png", True), ("SV_Character1.png", True), ("MV_EyeWhitePart.png", True),
    ("MV_EyeballUsed0.png", True), ("SV_Character5.png", True), ("MV_EyeShadow5.png", False),
    ("MV_EyeLine.png", True), ("MV_EyeLash1.png", True), ("MV_Lips0.png", True), ("MV_Blush1.png", False),
    ("MV_Necklace1.png", False), ("MV_Bindi1.png", False), ("MV_Hair1.png", True), ("MV_Earing1.png", False),
    ("MV_Tikka1.png", False),
]
# The sparkle trail's last control point and spline time by category.
TRAIL_END = {1: ((532, 376), 1.5), 2: ((382, 839), 0.3), 6: ((431, 532), 1.5)}


class MakeupLevel(ScriptTest):
    def test_a_fresh_scene_shows_the_plain_bride_the_first_bar_page_and_the_locks(self):
        # window, landscape, g (phonePosChange / 3)
        for window, landscape, g in (("768x1024", False, 0), ("1024x768", True, 0), ("1080x1920", False, 128 / 3)):
            with self.subTest(window=window):
                d = self.run_script(to_level(1) + lines("dump d.json"), args=window_args(window)).dump("d.json")
                self.assertEqual(d["scene"], "MakeupView")
                self.assertEqual(d.globals["whichLevel"], 1)
                layer = scene_layer(d)
                self.assertEqual(layer["children"][0]["image"], "makeup bg.png")
                self.assertEqual(at(layer["children"][0]), (512, 384) if landscape else (384, 512))
                body = body_layer(d)
                self.assertEqual((at(body), body["z"], body["scaleX"]), ((0, 0), 0, 1))
                self.assertEqual(figure(d), FRESH_FIGURE)

                base = [n for n in layer["children"] if n.get("image") == "Panel.png"]
                self.assertEqual(len(base), 1)
                base = base[0]
                self.assertEqual((base["x"], base["z"], base["anchor"]), (512 if landscape else 384, 4, [0.5, 0]))
                self.assertAlmostEqual(base["y"], -g, places=3)
                copy = base["children"][0]
                self.assertEqual((copy["image"], copy["z"], copy["scaleY"], copy["anchor"]),
                                 ("Panel.png", -1, -1, [0.5, 0]))
                arrows = [n for n in layer["children"] if n.get("image") == "Panel_Next.png"]
                self.assertEqual([(n["x"], n["scaleX"], n["opacity"], n["z"]) for n in arrows],
                                 [(718, 1, 255, 4), (49, -1, 150, 4)])
                for n in arrows:
                    self.assertAlmostEqual(n["y"], 170 - g, places=3)
                for c, (x, y) in L["buttons"].items():
                    button = sprite(d, L["button"](c))
                    self.assertEqual((button["x"], button["z"]), (x, 4), c)
                    self.assertAlmostEqual(button["y"], y - g, places=3)
                self.assertEqual(shown_buttons(d, L), [1, 2])

                panel = [n for n in layer["children"] if n["type"] == "layer" and n["z"] == 5]
                self.assertEqual(len(panel), 1)
                self.assertEqual(at(panel[0]), (1300, 0))
                panel_base = sprite(d, "SP_Panel.png")
                self.assertEqual((at(panel_base), panel_base["anchor"]),
                                 ((1024, 384) if landscape else (768, 512), [1, 0.5]))
                for c in range(1, 11):
                    for k in range(1, 11):
                        item = sprite(d, L["item"](c, k))
                        self.assertEqual((at(item), item["scaleX"]), (L["spots"][c][(k - 1) % 2], 0))
                    self.assertEqual(overlays(d, L, c), LOCKED[c], c)
                self.assertEqual([(n["rotation"]) for n in (arrow(d, L["item_next"]), arrow(d, L["item_prev"]))],
                                 [90, -90])
                menu, nxt = sprite(d, "setting_Menu.png"), sprite(d, "setting_next.png")
                self.assertEqual((menu["z"], nxt["z"]), (100, 100))
                self.assertEqual(trails(d), [])

    def test_bar_pages_show_two_buttons_and_a_dimmed_arrow_ignores_taps(self):
        nxt, prev = "tap %g %g" % L["bar_next"], "tap %g %g" % L["bar_prev"]
        script = to_level(1) + lines(prev, "wait 0.5", "dump page0.json")
        for page in range(1, 5):
            script += lines(nxt, "wait 0.5", "dump page%d.json" % page)
        script += lines(nxt, "wait 0.5", "dump beyond.json", prev, "wait 0.5", "dump back.json")
        run = self.run_script(script)
        page0 = run.dump("page0.json")
        created = created_at(page0, "MakeupView")
        self.assertEqual(events_after(page0, created, type="sound"), [], "the dimmed previous arrow is dead")
        self.assertEqual(shown_buttons(page0, L), [1, 2])
        for page in range(1, 5):
            d = run.dump("page%d.json" % page)
            self.assertEqual(shown_buttons(d, L), [2 * page + 1, 2 * page + 2], page)
            self.assertEqual(arrow(d, L["bar_next"])["opacity"], 150 if page == 4 else 255, page)
            self.assertEqual(arrow(d, L["bar_prev"])["opacity"], 255, page)
        beyond, back = run.dump("beyond.json"), run.dump("back.json")
        self.assertEqual(shown_buttons(beyond, L), [9, 10])
        self.assertEqual(len(events_after(beyond, created, type="sound", file="TapButton.mp3")), 4)
        self.assertEqual(shown_buttons(back, L), [7, 8])
        self.assertEqual(arrow(back, L["bar_next"])["opacity"], 255)

    def test_the_item_panel_slides_in_once_and_pages_through_two_items_at_a_time(self):
        p = Player(L)
        script = (to_level(1) + lines("tap %g %g" % L["buttons"][1], "wait 0.5", "dump sliding.json",
                                      "tap 700 390", "wait 0.7", "dump in.json"))
        p.open, p.panel_in = 1, True
        script += lines("tap %g %g" % L["item_prev"], "wait 0.85")
        for page in range(1, 5):
            script += p.page_to(page) + lines("dump items%d.json" % page)
        script += lines("tap %g %g" % L["item_next"], "wait 0.85", "dump beyond.json")
        script += p.category(2) + lines("dump other.json")
        run = self.run_script(script)
        sliding, shown = run.dump("sliding.json"), run.dump("in.json")
        panel = [n for n in scene_layer(sliding)["children"] if n["type"] == "layer" and n["z"] == 5][0]
        self.assertTrue(0 < panel["x"] < 1300, "half way in")
        self.assertEqual(shown_items(sliding, L, 1), [1, 2])
        self.assertEqual(sliding.globals["WhichHairTouch"], 0, "no touch while the panel slides in")
        panel = [n for n in scene_layer(shown)["children"] if n["type"] == "layer" and n["z"] == 5][0]
        self.assertEqual(at(panel), (0, 0))
        self.assertEqual([float32(sprite(shown, L["item"](1, k))["scaleX"]) for k in (1, 2)], [float32(0.7)] * 2)
        self.assertEqual(arrow(shown, L["item_prev"])["opacity"], 150)
        self.assertEqual(arrow(shown, L["item_next"])["opacity"], 255)
        created = created_at(shown, "MakeupView")

        for page in range(1, 5):
            d = run.dump("items%d.json" % page)
            self.assertEqual(shown_items(d, L, 1), [2 * page + 1, 2 * page + 2])
            self.assertEqual(arrow(d, L["item_next"])["opacity"], 150 if page == 4 else 255)
            self.assertEqual(arrow(d, L["item_prev"])["opacity"], 255)
        beyond = run.dump("beyond.json")
        self.assertEqual(shown_items(beyond, L, 1), [9, 10])
        # The dimmed previous arrow on page 0 and the dimmed next on page 4 made no sound.
        self.assertEqual(len(events_after(beyond, created, type="sound", file="TapButton.mp3")), 4)

        other = run.dump("other.json")
        self.assertEqual(shown_items(other, L, 1), [])
        self.assertEqual(shown_items(other, L, 2), [1, 2], "a new category starts on its first page")
        self.assertEqual([float32(sprite(other, L["item"](2, k))["scaleX"]) for k in (1, 2)], [float32(0.7)] * 2)
        self.assertEqual(arrow(other, L["item_prev"])["opacity"], 150)

    def test_items_go_on_at_once_and_only_the_first_of_two_quick_ones_sparkles(self):
        p = Player(L)
        # Hair open and the bar paged to lipstick; then hair 2 and, 0.82 s
        # later (the lipstick items grow for 0.8 s), lipstick 1.
        script = to_level(1) + p.category(1) + p.bar_to(2)
        script += lines("tap 700 390", "tap %g %g" % L["buttons"][6], "wait 0.82", "tap 700 620",
                        "dump both.json")
        p.open, p.item_page = 6, 0
        script += p.choose(6, 5) + lines("wait 1.2", "dump lips5.json", "wait 6", "dump settled.json")
        run = self.run_script(script)
        both, lips5, settled = (run.dump(n) for n in ("both.json", "lips5.json", "settled.json"))
        created = created_at(both, "MakeupView")

        self.assertEqual((both.globals["WhichHairTouch"], both.globals["WhichLipstickTouch"]), (2, 1))
        self.assertEqual((worn(both, "MV_Hair"), worn(both, "MV_Lips")), ("MV_Hair2.png", "MV_Lips1.png"))
        self.assertIsNone(hair_back(both), "hair 2 has no back piece")
        sparkles = [e["file"] for e in events_after(both, created, type="sound") if e["file"].startswith("Sparkle")]
        self.assertEqual(len(sparkles), 1, "one trail for the two quick items")
        self.assertIn(sparkles[0], {"Sparkle_2.mp3", "Sparkle_3.mp3"})
        self.assertLessEqual(len(trails(both)), 1)
        self.assertEqual(sprite(both, L["item"](6, 1))["actions"], 1, "the tapped item pulses")

        self.assertEqual(worn(lips5, "MV_Lips"), "MV_Lips5.png")
        self.assertEqual(lips5.globals["WhichLipstickTouch"], 5)
        self.assertEqual(sprite(lips5, L["item"](6, 5))["scaleX"], 1.0, "back to its display scale")
        sparkles = [e["file"] for e in events_after(lips5, created, type="sound") if e["file"].startswith("Sparkle")]
        self.assertEqual(len(sparkles), 2)
        self.assertLessEqual(set(sparkles), {"Sparkle_2.mp3", "Sparkle_3.mp3"})
        self.assertEqual(trails(settled), [], "a finished trail leaves no emitter in the scene")

    def test_the_trail_follows_the_category_and_its_emitter_goes_when_done(self):
        for c, k in ((1, 2), (2, 2), (6, 1)):
            with self.subTest(category=c):
                p = Player(L)
                end, seconds = TRAIL_END[c]
                script = (to_level(1) + p.category(c)
                          + lines("tap %g %g" % L["spots"][c][(k - 1) % 2], "wait 0.1", "dump start.json",
                                  "wait %g" % seconds, "dump end.json", "wait 5", "dump gone.json"))
                run = self.run_script(script)
                start, end_d, gone = run.dump("start.json"), run.dump("end.json"), run.dump("gone.json")
                # Over the bride and under the bar (z 4) and the panel (z 5).
                [t] = [n for n in scene_layer(start)["children"] if n.get("plist") == "ToolCompletion.plist"]
                self.assertEqual((float32(t["scaleX"]), t["z"]), (float32(0.3), 0))
                self.assertNotEqual(at(t), (384, 512), "on its way")
                ends = trails(end_d)
                if ends:  # still fading out on its last point
                    self.assertEqual((round(ends[0]["x"]), round(ends[0]["y"])), end)
                    self.assertFalse(ends[0]["active"])
                self.assertEqual(trails(gone), [])

    def test_a_locked_item_opens_the_video_and_changes_nothing(self):
        p = Player(L)
        script = to_level(1) + p.choose(1, 3) + p.tap_item(4) + lines("dump locked.json", "wait 3", "dump back.json")
        run = self.run_script(script)
        locked, back = run.dump("locked.json"), run.dump("back.json")
        created = created_at(locked, "MakeupView")
        self.assertEqual(locked["stack"], ["MakeupView", "LoadingVideo"])
        self.assertEqual(locked.scene_changes()[-1], ("push", "LoadingVideo"))
        self.assertEqual(events_after(locked, created, type="sound")[-1]["file"], "TapItem.mp3")
        self.assertEqual(back["stack"], ["MakeupView"])
        for d in (locked, back):
            self.assertEqual(d.globals["WhichHairTouch"], 3)
        self.assertEqual(worn(back, "MV_Hair"), "MV_Hair3.png")
        self.assertIs(back.store["MakeupView_1"], True)
        self.assertEqual(overlays(back, L, 1), [4, 6, 7, 9])

    def test_every_category_once_gives_the_completion_signal_exactly_once(self):
        p = Player(L)
        script = to_level(1)
        for c in range(1, 10):
            script += p.choose(c, 2)
        script += p.choose(9, 3) + p.choose(1, 1) + lines("dump nine.json")
        script += p.choose(10, 2) + lines("dump ten.json", "wait 0.3", "dump pulse.json")
        for c in (10, 3, 5):
            script += p.choose(c, 5)
        script += lines("wait 2", "dump later.json")
        run = self.run_script(script)
        nine, ten, pulse, later = (run.dump(n) for n in ("nine.json", "ten.json", "pulse.json", "later.json"))
        self.assertEqual(nine.sounds().count("ViewDone.mp3"), 0)
        self.assertEqual(sprite(nine, "setting_next.png")["actions"], 0)
        self.assertEqual(ten.sounds().count("ViewDone.mp3"), 1)
        self.assertEqual(len([n for n in walk(ten["tree"]) if n.get("plist") == "PhaseCompleteParticle.plist"]), 1)
        self.assertEqual(sprite(ten, "setting_next.png")["actions"], 1)
        self.assertLess(sprite(pulse, "setting_next.png")["scaleX"], 1)
        self.assertEqual(later.sounds().count("ViewDone.mp3"), 1)
        self.assertEqual(sprite(later, "setting_next.png")["actions"], 1, "the next button keeps pulsing")
        for c, (name, prefix) in WRITES.items():
            want = {1: 1, 3: 5, 5: 5, 9: 3, 10: 5}.get(c, 2)
            self.assertEqual(later.globals[name], want, name)
            self.assertEqual(worn(later, prefix), "%s%d.png" % (prefix, want))
        self.assertEqual(hair_back(later), "MV_HairBack1.png")

    def test_next_asks_for_an_advertisement_only_when_nothing_was_locked_at_creation(self):
        # Unlock all thirty items by video, then leave: the scene was created
        # with locks, so no advertisement. The next visit has none left.
        p = Player(L)
        script = to_level(1)
        for c in range(1, 11):
            for k in LOCKED[c]:
                script += p.unlock(c, k)
        script += lines("dump unlocked.json") + taps("setting_next.png", 1) + lines("wait 1.2", "dump next.json")
        fresh = self.run_script(script)
        again = self.run_script(to_level(1) + lines("dump d.json") + taps("setting_next.png", 1)
                                + lines("wait 1.2", "dump next.json", "wait 5", "dump level2.json"),
                                data=fresh.data_dir)
        unlocked = fresh.dump("unlocked.json")
        self.assertEqual([k for k in unlocked.store if k.startswith("MakeupView_") and unlocked.store[k]], [])
        self.assertEqual(sum(1 for k in unlocked.store if k.startswith("MakeupView_")), 30)
        for c in range(1, 11):
            self.assertEqual(overlays(unlocked, L, c), [], c)
        self.assertEqual(fresh.dump("next.json").node(type="label")["text"], "Resources are")
        d = again.dump("d.json")
        self.assertEqual([n for n in d.nodes(image="VideoLock.png") if n["visible"]], [])
        self.assertEqual(again.dump("next.json").node(type="label")["text"], "Ad is")
        level2 = again.dump("level2.json")
        self.assertEqual((level2["scene"], level2.globals["whichLevel"]), ("GajraView", 2))


if __name__ == "__main__":
    main()
