"""The dress-up level as the player meets it: the full-length bride, the bar
as a layer of its own with three buttons on its first page, two or three
items an item page, the panel that takes taps only once it is in, locks under
two key formats, completion once and where next leads."""
from run_script import ScriptTest, float32, main, window_args

from chooser import (DRESSUP, Player, arrow, at, body_layer, figure, overlays, shown_buttons, shown_items,
                     sprite, trails, worn)
from levels import created_at, events_after, lines, scene_layer, taps, to_level

L = DRESSUP

LOCKED = {1: [4, 6, 7, 9], 2: [4, 5, 8, 10], 3: [1, 4, 8, 9], 4: [1, 4, 6, 9], 5: [1, 4, 9]}
FRESH_FIGURE = [
    ("MV_HairBack1.png", True), ("DV_BodyLower.png", True), ("DV_Dress1.png", True), ("DV_up_hand.png", True),
    # the head layer
    ("MV_EyeWhitePart.png", True), ("MV_EyeballUsed0.png", True), ("SV_Character5.png", True),
    ("MV_EyeShadow5.png", False), ("MV_EyeLine.png", True), ("MV_EyeLash1.png", True), ("MV_Lips0.png", True),
    ("MV_Blush1.png", False), ("MV_Necklace1.png", False), ("MV_Bindi1.png", False), ("MV_Hair2.png", True),
    ("MV_Earing1.png", False), ("MV_Tikka1.png", False),
    # the waist-belt layer, then the hand-decoration layer
    ("KB_kamarbandh.png", True), ("KB_Panel1_UI1.png", True), ("KB_Panel2_UI1.png", True),
    ("KB_Panel3_UI1.png", True), ("HD_Panel1_UI1.png", True), ("HD_Panel2_UI1.png", True),
    ("HD_Panel3_UI1.png", True), ("HD_Panel4_UI1.png", True),
]


def layers(dump):
    return [n for n in scene_layer(dump)["children"] if n["type"] == "layer"]


def item_panel(dump):
    return layers(dump)[2]


class DressupLevel(ScriptTest):
    def test_a_fresh_scene_shows_the_full_length_bride_the_bar_layer_and_the_locks(self):
        for window, landscape, g in (("768x1024", False, 0), ("1024x768", True, 0), ("1080x1920", False, 128 / 3)):
            with self.subTest(window=window):
                d = self.run_script(to_level(8, via=7 if landscape else None) + lines("dump d.json"),
                                    args=window_args(window)).dump("d.json")
                self.assertEqual((d["scene"], d.globals["whichLevel"]), ("DressupView", 8))
                layer = scene_layer(d)
                bg = layer["children"][0]
                self.assertEqual((bg["image"], at(bg)), ("DV_Bg.png", (512, 384) if landscape else (384, 512)))
                # Body, bar and panel: three layers at z 0, in that order.
                body, bar, panel = layers(d)
                self.assertEqual([n["z"] for n in (body, bar, panel)], [0, 0, 0])
                self.assertEqual(body, body_layer(d))
                self.assertEqual(at(body), (0, 0))
                self.assertEqual(figure(d), FRESH_FIGURE)
                belt = [n for n in body["children"] if n["type"] == "layer"]
                self.assertEqual([(at(n), n["z"], float32(n["scaleX"]), n["rotation"]) for n in belt],
                                 [((-8, 350), 3, float32(0.25), 0), ((-7, 125), 3, float32(0.31), 0),
                                  ((0, 0), 4, float32(0.13), 30)])
                self.assertEqual([n["opacity"] for n in belt[1]["children"] + belt[2]["children"]],
                                 [255] + [0] * 7, "the base alone: no piece was chosen")

                self.assertEqual(at(bar), (0, 0))
                base = bar["children"][0]
                self.assertEqual((base["image"], base["x"], base["z"], base["anchor"]),
                                 ("Panel.png", 512 if landscape else 384, 0, [0.5, 0]))
                self.assertAlmostEqual(base["y"], -g, places=3)
                self.assertEqual((base["children"][0]["z"], base["children"][0]["scaleY"]), (-1, -1))
                buttons = [n["image"] for n in bar["children"][1:6]]
                self.assertEqual(buttons, [L["button"](c) for c in range(1, 6)])
                for c, (x, y) in L["buttons"].items():
                    self.assertEqual(sprite(d, L["button"](c))["x"], x)
                    self.assertAlmostEqual(sprite(d, L["button"](c))["y"], y - g, places=3)
                self.assertEqual(shown_buttons(d, L), [1, 2, 3])
                arrows = bar["children"][6:]
                self.assertEqual([(n["image"], n["x"], n["scaleX"], n["opacity"]) for n in arrows],
                                 [("Panel_Next.png", 964 if landscape else 708, 1, 255),
                                  ("Panel_Next.png", 60, -1, 150)])
                for n in arrows:
                    self.assertAlmostEqual(n["y"], 167 - g, places=3)

                self.assertEqual(at(panel), (1300, 0))
                panel_base = sprite(d, "SP_Panel.png")
                self.assertEqual((at(panel_base), panel_base["anchor"]),
                                 ((1024, 514) if landscape else (768, 642), [1, 0.5]))
                for c in range(1, 6):
                    spots = L["spots"][c]
                    for k in range(1, 11):
                        item = sprite(d, L["item"](c, k))
                        self.assertEqual((at(item), item["scaleX"]), (spots[(k - 1) % len(spots)], 0))
                    self.assertEqual(overlays(d, L, c), LOCKED[c], c)
                self.assertEqual([(n["rotation"], n["opacity"])
                                  for n in (arrow(d, L["item_next"]), arrow(d, L["item_prev"]))],
                                 [(90, 255), (-90, 150)])
                self.assertEqual(len([n for n in d.nodes(image="VideoLock.png") if n["visible"]]), 19)

    def test_bar_page_1_shows_buttons_4_and_5_and_dims_the_next_arrow(self):
        nxt, prev = "tap %g %g" % L["bar_next"], "tap %g %g" % L["bar_prev"]
        run = self.run_script(to_level(8) + lines(prev, "wait 0.5", nxt, "wait 0.5", "dump page1.json",
                                                  nxt, "wait 0.5", "dump beyond.json",
                                                  "tap %g %g" % L["buttons"][5], "wait 1.1", "dump five.json",
                                                  prev, "wait 0.5", "dump page0.json"))
        page1, beyond, five, page0 = (run.dump(n) for n in ("page1.json", "beyond.json", "five.json", "page0.json"))
        created = created_at(page1, "DressupView")
        self.assertEqual(shown_buttons(page1, L), [4, 5])
        self.assertEqual((arrow(page1, L["bar_next"])["opacity"], arrow(page1, L["bar_prev"])["opacity"]), (150, 255))
        self.assertEqual(len(events_after(page1, created, type="sound", file="TapButton.mp3")), 1,
                         "the dimmed previous arrow of page 0 is dead")
        self.assertEqual(shown_buttons(beyond, L), [4, 5])
        self.assertEqual(len(events_after(beyond, created, type="sound", file="TapButton.mp3")), 1)
        self.assertEqual(shown_items(five, L, 5), [1, 2, 3])
        self.assertEqual(shown_buttons(page0, L), [1, 2, 3])
        self.assertEqual(arrow(page0, L["bar_prev"])["opacity"], 150)

    def test_item_pages_hold_two_or_three_items_and_earrings_page_3_only_item_10(self):
        p = Player(L)
        script = to_level(8) + p.category(4)
        for page in range(1, 4):
            script += p.page_to(page) + lines("dump ear%d.json" % page)
        script += lines("tap %g %g" % L["item_next"], "wait 0.85", "dump beyond.json")
        script += p.category(2) + lines("dump dress0.json") + p.page_to(4) + lines("dump dress4.json")
        run = self.run_script(script)
        for page, want in ((1, [4, 5, 6]), (2, [7, 8, 9]), (3, [10])):
            d = run.dump("ear%d.json" % page)
            self.assertEqual(shown_items(d, L, 4), want, page)
            self.assertEqual(arrow(d, L["item_next"])["opacity"], 150 if page == 3 else 255)
        beyond = run.dump("beyond.json")
        self.assertEqual(shown_items(beyond, L, 4), [10])
        self.assertEqual(at(sprite(beyond, L["item"](4, 10))), (700, 780), "item 10 sits on top")
        dress0, dress4 = run.dump("dress0.json"), run.dump("dress4.json")
        self.assertEqual(shown_items(dress0, L, 2), [1, 2])
        self.assertEqual(shown_items(dress0, L, 4), [])
        self.assertEqual([sprite(dress0, L["item"](2, k))["scaleX"] for k in (1, 2)], [1, 1])
        self.assertEqual(shown_items(dress4, L, 2), [9, 10])
        self.assertEqual(arrow(dress4, L["item_next"])["opacity"], 150)

    def test_taps_on_the_panel_do_nothing_while_it_slides_in(self):
        # The category tap holds touches off for the slide's second, and the
        # panel takes none until it is in: tapped as it comes, nothing happens.
        script = (to_level(8) + lines("tap %g %g" % L["buttons"][2], "wait 0.5", "tap 700 750",
                                      "wait 0.45", "tap 700 750", "dump sliding.json", "wait 0.1",
                                      "tap 700 550", "wait 0.5", "dump in.json"))
        run = self.run_script(script)
        sliding, shown = run.dump("sliding.json"), run.dump("in.json")
        self.assertNotEqual(item_panel(sliding)["x"], 0)
        self.assertEqual(sliding.globals["WhichDressTouch"], 0)
        self.assertEqual(worn(sliding, "DV_Dress"), "DV_Dress1.png")
        self.assertEqual(at(item_panel(shown)), (0, 0))
        self.assertEqual(shown.globals["WhichDressTouch"], 2)
        self.assertEqual(worn(shown, "DV_Dress"), "DV_Dress2.png")

    def test_every_category_once_gives_the_signal_once_and_the_next_button_a_two_second_pulse(self):
        p = Player(L)
        script = to_level(8)
        for c, k in ((1, 3), (2, 2), (3, 2), (4, 2)):
            script += p.choose(c, k)
        script += lines("wait 1", "dump four.json") + p.category(5)
        script += lines("tap 700 630", "dump five.json", "wait 0.1", "dump trail.json", "wait 0.9", "dump half.json",
                        "wait 1.0", "dump whole.json")
        script += p.choose(2, 3) + p.choose(1, 1) + lines("wait 3", "dump later.json")
        run = self.run_script(script)
        four, five, trail, half, whole, later = (run.dump(n) for n in ("four.json", "five.json", "trail.json",
                                                                      "half.json", "whole.json", "later.json"))
        created = created_at(five, "DressupView")
        self.assertEqual(four.sounds().count("ViewDone.mp3"), 0)
        self.assertEqual(five.sounds().count("ViewDone.mp3"), 1)
        self.assertEqual(later.sounds().count("ViewDone.mp3"), 1)
        nxt = [sprite(d, "setting_next.png") for d in (five, half, whole, later)]
        self.assertEqual([n["actions"] for n in nxt], [1, 1, 1, 1])
        # 1 s down to 0.9, 1 s back up: at its lowest after a second.
        self.assertAlmostEqual(nxt[1]["scaleX"], 0.9, places=2)
        self.assertAlmostEqual(nxt[2]["scaleX"], 1.0, places=2)

        sparkles = [e["file"] for e in events_after(later, created, type="sound") if e["file"].startswith("Sparkle")]
        self.assertLessEqual(set(sparkles), {"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"})
        # The trail is drawn over the bar and the panel: added after them.
        kids = scene_layer(trail)["children"]
        self.assertEqual([n["type"] for n in kids if n["z"] == 0][-1], "particles")
        self.assertEqual(trails(later), [])

        self.assertEqual([later.globals[g] for g in ("WhichHairTouch", "WhichDressTouch", "WhichTikkaTouch",
                                                      "WhichEaringTouch", "WhichNecklaceTouch")], [1, 3, 2, 2, 2])
        self.assertEqual([worn(later, p) for p in ("MV_Hair", "DV_Dress", "MV_Tikka", "MV_Earing", "MV_Necklace")],
                         ["MV_Hair1.png", "DV_Dress3.png", "MV_Tikka2.png", "MV_Earing2.png", "MV_Necklace2.png"])

    def test_dresses_lock_under_the_scenes_own_keys_and_hair_under_the_makeup_keys(self):
        p = Player(L)
        script = (to_level(8) + p.choose(2, 4) + lines("dump locked.json", "wait 1.04", "host reward",
                                                       "wait 0.5", "dump dress.json")
                  + p.tap_item(4) + p.unlock(1, 4) + lines("dump hair.json") + p.tap_item(4) + lines("dump d.json"))
        run = self.run_script(script)
        locked, dress, hair, d = (run.dump(n) for n in ("locked.json", "dress.json", "hair.json", "d.json"))
        self.assertEqual(locked["stack"], ["DressupView", "LoadingVideo"])
        self.assertEqual(locked.globals["WhichDressTouch"], 0)
        self.assertEqual((dress.globals["WhichDressTouch"], worn(dress, "DV_Dress")), (0, "DV_Dress1.png"))
        self.assertIs(dress.store["DressupView_1"], False)
        self.assertEqual([dress.store["DressupView_%d" % s] for s in (2, 3, 4)], [True] * 3)
        self.assertIs(dress.store["MakeupView_1"], True)
        self.assertIs(hair.store["MakeupView_1"], False)
        self.assertEqual(overlays(hair, L, 1), [6, 7, 9])
        self.assertEqual(overlays(hair, L, 2), [5, 8, 10])
        self.assertEqual((d.globals["WhichDressTouch"], d.globals["WhichHairTouch"]), (4, 4))
        self.assertEqual((worn(d, "DV_Dress"), worn(d, "MV_Hair")), ("DV_Dress4.png", "MV_Hair4.png"))

    def test_next_at_once_leads_to_the_groom_without_an_advertisement_on_a_fresh_install(self):
        run = self.run_script(to_level(8) + taps("setting_next.png", 1)
                              + lines("wait 1.2", "dump next.json", "wait 5", "dump d.json"))
        nxt, d = run.dump("next.json"), run.dump("d.json")
        self.assertEqual(nxt.node(type="label")["text"], "Resources are")
        self.assertEqual((d["scene"], d.globals["whichLevel"]), ("MenDressup", 9))
        self.assertEqual(d.scene_changes()[-2:], [("replace", "LoadingScreen"), ("replace", "MenDressup")])


if __name__ == "__main__":
    main()
