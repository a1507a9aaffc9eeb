"""The hair garland level as the player meets it: the scene's layout, the
designs each panel steps through, completion and where the buttons lead."""
from layout import PORTRAITS, LayoutChecks, inside, one, screen, union
from run_script import ScriptTest, main, window_args

from levels import (character_layer, child, design_shown, emitters, garland, lines, lock_overlay,
                    panel_button, scene_layer, taps, to_level, unlock)

# Panel: button (landscape), button (portrait), garland position, garland z.
PANELS = {
    1: ((924, 568), (668, 824), (323, 849), 1),
    2: ((924, 368), (668, 624), (323, 798), 2),
    3: ((924, 168), (668, 424), (326, 801), 3),
    4: ((924, -32), (668, 224), (327, 400), 2),
}


def at(node):
    return (node["x"], node["y"])


class GarlandLevel(ScriptTest, LayoutChecks):
    def test_the_scene_is_laid_out_by_its_tables(self):
        # window, landscape, phonePosChange, root layer scale
        windows = [
            ("768x1024", False, 0, (1, 1)),
            ("1024x768", True, 0, (1, 1)),
            ("1080x1920", False, 128, (1, 0.75)),
        ]
        for window, landscape, shift, root_scale in windows:
            with self.subTest(window=window):
                run = self.run_script(to_level(2) + lines("dump d.json"), args=window_args(window))
                d = run.dump("d.json")
                self.assertEqual(d["scene"], "GajraView")
                self.assertEqual(d.globals["whichLevel"], 2)
                self.assertEqual(d.globals["phonePosChange"], shift)
                layer = scene_layer(d)
                self.assertEqual((layer["scaleX"], layer["scaleY"]), root_scale)
                centre = (512, 384) if landscape else (384, 512)
                bg = child(layer, image="GV_bg.png")
                self.assertEqual((at(bg), bg["z"]), (centre, 0))

                chars = character_layer(d)
                figure = [(n["image"], at(n), n["z"]) for n in chars["children"]
                          if n["image"].startswith(("GV_Girl", "GV_hair"))]
                self.assertEqual(figure, [("GV_Girl.png", (302, 417), 0),
                                          ("GV_hair1.png", (322, 803), 2),
                                          ("GV_hair2.png", (322, 803), 3)])
                for panel, (land, port, item_at, item_z) in PANELS.items():
                    button = panel_button(d, panel)
                    self.assertEqual(at(button), land if landscape else port, panel)
                    self.assertEqual(button["z"], 6)
                    g = garland(d, panel)
                    self.assertEqual((g["image"], at(g), g["z"], g["visible"]),
                                     ("GV_Panel%d_UI1.png" % panel, item_at, item_z, False))
                    overlay = lock_overlay(d, panel)
                    if panel in (1, 4):
                        self.assertTrue(overlay["visible"])
                        self.assertEqual(at(overlay), (button["size"][0] / 2, button["size"][1] / 2))
                    else:
                        self.assertIsNone(overlay)

                menu, nxt = child(layer, image="setting_Menu.png"), child(layer, image="setting_next.png")
                want_menu, want_next = ((60, 708), (964, 708)) if landscape else ((60, 964), (708, 964))
                self.assertEqual(at(menu), (want_menu[0], want_menu[1] + shift))
                self.assertEqual(at(nxt), (want_next[0], want_next[1] + shift))
                self.assertEqual((menu["z"], nxt["z"]), (10, 10))
                self.assertEqual(run.warnings(), [], "every garland-level asset is in the pack")
                # Panel 4's landscape spot lies below the screen: out of reach.
                reachable = [p for p in PANELS if inside(one(d, "GV_PanelButton%d.png" % p).rest_box, screen(d))]
                self.assertEqual(reachable, [1, 2, 3] if landscape else [1, 2, 3, 4])

    def test_in_portrait_windows_the_buttons_can_be_reached_and_every_garland_sits_on_the_hair(self):
        for window in PORTRAITS:
            with self.subTest(window=window):
                # Each round of taps steps every panel to its next design.
                script = to_level(2) + unlock(1) + unlock(4)
                for design in range(1, 11):
                    script += taps("GV_PanelButton1.png", 1) + taps("GV_PanelButton2.png", 1)
                    script += taps("GV_PanelButton3.png", 1) + taps("GV_PanelButton4.png", 1)
                    script += lines("dump d%d.json" % design)
                run = self.run_script(script, args=window_args(window))
                first = run.dump("d1.json")
                self.assertEqual(first["scene"], "GajraView")
                buttons = [one(first, "GV_PanelButton%d.png" % p) for p in PANELS]
                settings = [one(first, "setting_Menu.png"), one(first, "setting_next.png")]
                self.assertReachable(first, buttons + settings)
                self.assertApart(buttons + settings)
                for design in range(1, 11):
                    d = run.dump("d%d.json" % design)
                    hair = union([one(d, "GV_hair1.png").rest_box, one(d, "GV_hair2.png").rest_box])
                    for panel in PANELS:
                        self.assertEqual(design_shown(d, panel), design)
                        item = one(d, "GV_Panel%d_UI%d.png" % (panel, design))
                        self.assertOn(item, hair, "the bride's hair")

    def test_a_panel_steps_through_ten_designs_and_the_eleventh_tap_shows_the_first(self):
        script = (to_level(2) + taps("GV_PanelButton2.png", 1) + lines("dump first.json")
                  + taps("GV_PanelButton2.png", 9) + lines("dump tenth.json")
                  + taps("GV_PanelButton2.png", 1) + lines("dump eleventh.json")
                  + taps("GV_PanelButton3.png", 1) + lines("dump d.json"))
        run = self.run_script(script)
        first, tenth, eleventh, d = (run.dump(n) for n in ("first.json", "tenth.json", "eleventh.json", "d.json"))
        self.assertEqual([design_shown(first, p) for p in (1, 2, 3, 4)], [0, 1, 0, 0])
        self.assertEqual(design_shown(tenth, 2), 10)
        self.assertEqual(design_shown(eleventh, 2), 1)
        self.assertEqual([design_shown(d, p) for p in (1, 2, 3, 4)], [0, 1, 1, 0])

        # Each tap: the item sound, one of the three sparkle sounds and the
        # sparkle particles at the garland.
        created = [e["t"] for e in d.events(type="scene", to="GajraView")][-1]
        sounds = [e["file"] for e in d.events(type="sound") if e["t"] > created]
        self.assertEqual(sounds[0::2], ["TapItem.mp3"] * 12)
        self.assertLessEqual(set(sounds[1::2]), {"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"})
        self.assertEqual(len(sounds), 24)
        sparkles = [(at(e), e["z"]) for e in emitters(d, "ToolCompleteParticle.plist")]
        self.assertEqual(sparkles, [((323, 798), 1000)] * 11 + [((326, 801), 1000)])
        self.assertEqual(emitters(d, "PhaseCompleteParticle.plist"), [])

    def test_completion_comes_once_with_the_fourth_garland(self):
        script = (to_level(2) + unlock(1) + unlock(4)
                  + taps("GV_PanelButton1.png", 1) + taps("GV_PanelButton4.png", 1)
                  + taps("GV_PanelButton3.png", 2) + lines("dump three.json")
                  + taps("GV_PanelButton2.png", 1) + lines("dump four.json", "wait 0.3", "dump pulse.json")
                  + taps("GV_PanelButton1.png", 3) + taps("GV_PanelButton2.png", 2)
                  + lines("wait 1", "dump later.json"))
        run = self.run_script(script)
        three, four, pulse, later = (run.dump(n) for n in ("three.json", "four.json", "pulse.json", "later.json"))
        self.assertEqual(three.sounds().count("ViewDone.mp3"), 0)
        self.assertEqual(emitters(three, "PhaseCompleteParticle.plist"), [])
        self.assertEqual(three.node(image="setting_next.png")["actions"], 0)

        self.assertEqual(four.sounds().count("ViewDone.mp3"), 1)
        phase = emitters(four, "PhaseCompleteParticle.plist")
        self.assertEqual([(at(p), p["z"], p["scaleY"]) for p in phase], [((384, 1144), 1000, -1)])
        self.assertEqual(four.node(image="setting_next.png")["actions"], 1)
        self.assertNotEqual(pulse.node(image="setting_next.png")["scaleX"], 1)

        self.assertEqual(later.sounds().count("ViewDone.mp3"), 1)
        self.assertEqual(len(emitters(later, "PhaseCompleteParticle.plist")), 1)
        self.assertEqual(later.node(image="setting_next.png")["actions"], 1)
        self.assertEqual([design_shown(later, p) for p in (1, 2, 3, 4)], [4, 3, 2, 1])

    def test_next_leads_to_level_3_before_completion_and_menu_to_the_map(self):
        cases = [
            ("setting_next.png", 3, "HandBackMehndi"),
            ("setting_Menu.png", 2, "LevelScreen"),
        ]
        for button, level, scene in cases:
            with self.subTest(button=button):
                run = self.run_script(to_level(2) + taps(button, 1) + lines("wait 0.3", "dump press.json",
                                                                           "wait 5", "dump d.json"))
                press, d = run.dump("press.json"), run.dump("d.json")
                self.assertEqual(press["scene"], "GajraView")
                self.assertEqual(press.node(image=button)["actions"], 1)
                self.assertEqual(d["scene"], scene)
                self.assertEqual(d.globals["whichLevel"], level)
                self.assertEqual(d.scene_changes()[-2:], [("replace", "LoadingScreen"), ("replace", scene)])


if __name__ == "__main__":
    main()
