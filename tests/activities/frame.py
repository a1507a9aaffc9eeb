"""The activity scene frame as the player meets it: touches start only after
the scene's delay, the busy marker, the settings cluster of each level and
the photo shoot's camera."""
from layout import PORTRAITS, LayoutChecks, find, placed, presented
from run_script import ScriptTest, main, window_args

from levels import SCENES, child, created_at, events_after, lines, scene_layer, taps, to_level

SETTINGS = ("setting_Menu.png", "setting_next.png", "Setting_Camera.png")


def at(node):
    return (node["x"], node["y"])


def control(dump, name):
    """The shown sprite a control names: "IMAGE" (the only one shown) or
    "IMAGE#N" (the N-th shown, in tree order, as `tap @IMAGE#N` counts)."""
    image, _, index = name.partition("#")
    found = find(dump, image)
    if len(found) != (int(index) + 1 if index else 1) and not (index and len(found) > int(index)):
        raise AssertionError("%d shown sprites with %s in %s" % (len(found), image, dump.get("scene")))
    return found[int(index) if index else 0]


ARROWS = ["Panel_Next.png#%d" % i for i in range(4)]
# Per level: the taps that open its panels, then its panels' controls as
# a player is shown them (the settings cluster is one panel).
CONTROLS = {
    1: (["tap @MV_panel_tools_1.png", "wait 1.1"],
        [["MV_panel_tools_1.png", "MV_panel_tools_2.png"] + ARROWS[:2],
         ["MV_panelItem_1_1.png", "MV_panelItem_1_2.png"] + ARROWS[2:],
         ["setting_Menu.png", "setting_next.png"]]),
    2: ([], [["GV_PanelButton%d.png" % p for p in (1, 2, 3, 4)], ["setting_Menu.png", "setting_next.png"]]),
    3: ([], [["HM_MehandiThumb%d.png" % n for n in (1, 2, 3)] + ARROWS[:2],
             ["setting_Menu.png", "setting_next.png"]]),
    4: ([], [["HD_PanelTool%d.png" % t for t in (1, 2, 3, 4)], ["setting_Menu.png", "setting_next.png"]]),
    5: ([], [["LM_MehandiThumb%d.png" % n for n in (1, 2, 3)] + ARROWS[:2],
             ["setting_Menu.png", "setting_next.png"]]),
    6: ([], [["LD_PanelTool%d.png" % t for t in (1, 2, 3, 4)], ["setting_Menu.png", "setting_next.png"]]),
    7: ([], [["KB_Thumb%d.png" % t for t in (1, 2, 3)], ["setting_Menu.png", "setting_next.png"]]),
    8: (["tap @MV_panel_tools_1.png", "wait 1.1"],
        [["MV_panel_tools_1.png", "DV_Panel_item_2.png", "MV_panel_tools_2.png"] + ARROWS[:2],
         ["MV_panelItem_1_1.png", "MV_panelItem_1_2.png"] + ARROWS[2:],
         ["setting_Menu.png", "setting_next.png"]]),
    9: (["tap @MDV_Panel_item_1.png", "wait 1.2"],
        [["MDV_Panel_item_%d.png" % c for c in (1, 2, 3)],
         ["MDV_Panel1_UI%d.png" % k for k in (1, 2, 3)] + ARROWS[:2],
         ["setting_Menu.png", "setting_next.png"]]),
    10: ([], [["PhotoShoot Next.png"], ["setting_Menu.png", "Setting_Camera.png"]]),
}


class Frame(ScriptTest, LayoutChecks):
    def every_level_in_portrait(self, opening, check):
        # From level 1 on through every next button to level 10, each level
        # dumped after its `opening` script lines; in every portrait window,
        # check(level, dump) for each level.
        script = to_level(1)
        for level in range(1, 11):
            script += lines(*opening(level)) + lines("dump level%d.json" % level)
            if level < 10:
                script += taps("setting_next.png", 1) + lines("wait 5")
        for window in PORTRAITS:
            with self.subTest(window=window):
                run = self.run_script(script, args=window_args(window))
                for level in range(1, 11):
                    d = run.dump("level%d.json" % level)
                    self.assertEqual(d["scene"], SCENES[level], level)
                    check(level, d)

    def test_no_touch_is_taken_before_the_listener_delay(self):
        # level, a point that reacts once touches are on, its sound, delay.
        cases = [
            (2, (668, 624), "TapItem.mp3", 2.0),     # garland panel 2
            (1, (708, 964), "TapButton.mp3", 1.0),   # next button
            (10, (60, 964), "TapButton.mp3", 2.0),   # menu button
        ]
        step = 0.05
        for level, (x, y), sound, delay in cases:
            with self.subTest(level=level):
                # Tap every 0.05 s from the level button on until well after.
                script = to_level(level, settle=0) + lines(*(["tap %g %g" % (x, y), "wait %g" % step] * 110))
                d = self.run_script(script + lines("dump d.json")).dump("d.json")
                created = created_at(d, {1: "MakeupView", 2: "GajraView", 10: "PhotoShoot"}[level])
                first = events_after(d, created, type="sound", file=sound)
                self.assertTrue(first, "no touch was ever taken")
                waited = first[0]["t"] - created
                self.assertGreaterEqual(waited, delay - 1e-6)
                self.assertLess(waited, delay + step + 0.02)

    def test_in_portrait_windows_every_levels_buttons_and_locked_items_can_be_reached(self):
        # From level 1 on through every next button to level 10, as a player
        # on a fresh installation goes: the settings buttons, and every item
        # presented with a lock overlay (the items a player is sent to
        # unlock), lie wholly on the screen and apart; each overlay lies on
        # its item.
        def check(level, d):
            settings = [p for image in SETTINGS for p in find(d, image)]
            self.assertEqual(len(settings), 2, level)
            locks = [p for p in placed(d) if p.node.get("image") == "VideoLock.png"
                     and presented(d, p) and presented(d, p.parent)]
            items = [lock.parent for lock in locks]
            self.assertReachable(d, settings + items)
            self.assertApart(settings)
            for item in items:
                for button in settings:
                    self.assertApart([item, button])
            for lock, item in zip(locks, items):
                self.assertOn(lock, item.rest_box, "its item %s" % item.name)

        self.every_level_in_portrait(lambda level: [], check)

    def test_in_portrait_windows_every_panel_control_can_be_reached_and_stands_apart(self):
        # From level 1 on through every next button to level 10, each level
        # with its panels open: every control a player is shown lies wholly
        # on the screen, the controls of one panel share no ground, and the
        # middle of each lies on no control of another panel.
        def check(level, d):
            panels = [[control(d, name) for name in panel] for panel in CONTROLS[level][1]]
            everything = [c for panel in panels for c in panel]
            self.assertReachable(d, everything)
            for panel in panels:
                self.assertApart(panel)
            self.assertCentresFree(everything)

        self.every_level_in_portrait(lambda level: CONTROLS[level][0], check)

    def test_after_menu_or_next_no_touch_is_taken(self):
        for button in ("setting_Menu.png", "setting_next.png"):
            with self.subTest(button=button):
                # During the press (0.4 s) and the replace's first half the
                # level is still running: taps on both buttons and a panel.
                script = (to_level(2) + taps(button, 1) + lines("dump pressed.json")
                          + taps("GV_PanelButton2.png", 1) + taps("setting_next.png", 1)
                          + taps("setting_Menu.png", 1) + lines("wait 0.3")
                          + taps("GV_PanelButton3.png", 1) + taps("setting_Menu.png", 1)
                          + lines("dump still.json", "wait 0.3", "dump leaving.json"))
                run = self.run_script(script)
                pressed, still, leaving = (run.dump(n) for n in ("pressed.json", "still.json", "leaving.json"))
                self.assertEqual(pressed.node(image="setting_Menu.png")["opacity"], 254)
                created = created_at(still, "GajraView")
                self.assertEqual(still["scene"], "GajraView")
                self.assertEqual(still.node(image="setting_Menu.png")["opacity"], 254)
                self.assertEqual([e["file"] for e in events_after(still, created, type="sound")],
                                 ["TapButton.mp3"])
                self.assertFalse(still.node(image="GV_Panel2_UI1.png")["visible"])
                self.assertFalse(still.node(image="GV_Panel3_UI1.png")["visible"])
                self.assertEqual(leaving.scene_changes()[-2:], [("replace", "GajraView"), ("replace", "LoadingScreen")])

    def test_each_level_has_its_settings_cluster(self):
        # level, scene class, z, menu, second button image and spot (portrait).
        cases = [
            (1, "MakeupView", 100, (60, 964), "setting_next.png", (708, 964)),
            (2, "GajraView", 10, (60, 964), "setting_next.png", (708, 964)),
            (3, "HandBackMehndi", 100, (60, 964), "setting_next.png", (708, 964)),
            (6, "LegDecoration", 100, (708, 964), "setting_next.png", (708, 864)),
            (10, "PhotoShoot", 100, (60, 964), "Setting_Camera.png", (60, 864)),
        ]
        for level, scene, z, menu_at, second, second_at in cases:
            with self.subTest(level=level):
                d = self.run_script(to_level(level) + lines("dump d.json")).dump("d.json")
                self.assertEqual(d["scene"], scene)
                self.assertEqual(d.globals["whichLevel"], level)
                layer = scene_layer(d)
                menu, other = child(layer, image="setting_Menu.png"), child(layer, image=second)
                self.assertEqual((at(menu), menu["z"]), (menu_at, z))
                self.assertEqual((at(other), other["z"]), (second_at, z))
                buttons = {n.get("image") for n in layer["children"]} & {
                    "setting_Menu.png", "setting_next.png", "Setting_Camera.png"}
                self.assertEqual(buttons, {"setting_Menu.png", second})

    def test_a_landscape_phone_keeps_the_settings_cluster_on_screen_and_working(self):
        # 1920 x 1080: the root layer is squeezed along x only, so the
        # cluster keeps the landscape positions and every button lies within
        # the 1024 x 768 design.
        cases = [
            (1, "MakeupView", [("setting_Menu.png", (60, 708)), ("setting_next.png", (964, 708))]),
            (2, "GajraView", [("setting_Menu.png", (60, 708)), ("setting_next.png", (964, 708))]),
            (6, "LegDecoration", [("setting_Menu.png", (964, 708)), ("setting_next.png", (964, 608))]),
            (10, "PhotoShoot", [("setting_Menu.png", (60, 708)), ("Setting_Camera.png", (60, 608))]),
        ]
        for level, scene, buttons in cases:
            with self.subTest(level=level):
                # Level 10's map button lies above a landscape screen: on from level 7.
                script = to_level(level, via=7 if level > 7 else None) + lines("dump d.json") + taps(
                    buttons[0][0], 1) + lines(
                    "wait 7", "dump map.json", "tap @home.png", "wait 5", "dump title.json")
                run = self.run_script(script, args=window_args("1920x1080"))
                d, on_map, title = run.dump("d.json"), run.dump("map.json"), run.dump("title.json")
                self.assertEqual((d["scene"], d.globals["phonePosChange"]), (scene, 128))
                for image, spot in buttons:
                    node = child(scene_layer(d), image=image)
                    self.assertEqual(at(node), spot, image)
                    x, y, w, h = node["box"]
                    self.assertTrue(0 <= x and x + w <= 1024 and 0 <= y and y + h <= 768, (image, node["box"]))
                # The menu leads to the map, whose home button is on screen too.
                self.assertEqual(on_map["scene"], "LevelScreen")
                home = on_map.node(image="home.png")
                self.assertEqual(at(home), (60, 708))
                x, y, w, h = home["box"]
                self.assertTrue(0 <= x and x + w <= 1024 and 0 <= y and y + h <= 768, home["box"])
                self.assertEqual(title["scene"], "MainScreen")

    def test_the_camera_flashes_and_holds_the_other_buttons_for_a_second(self):
        script = (to_level(10) + taps("Setting_Camera.png", 1) + lines("dump flash.json", "wait 0.5")
                  + taps("setting_Menu.png", 1) + taps("Setting_Camera.png", 1)
                  + lines("dump held.json", "wait 0.55", "dump free.json")
                  + taps("setting_Menu.png", 1) + lines("wait 3", "dump d.json"))
        run = self.run_script(script)
        flash, held, free, d = (run.dump(n) for n in ("flash.json", "held.json", "free.json", "d.json"))
        created = created_at(d, "PhotoShoot")
        pane = child(scene_layer(flash), type="colorLayer")
        self.assertEqual((pane["z"], pane["scaleX"], pane["scaleY"], pane["color"]), (1000, 5, 5, [255, 255, 255]))
        self.assertEqual(flash.node(image="setting_Menu.png")["opacity"], 254)
        self.assertEqual([e["file"] for e in events_after(flash, created, type="sound")],
                         ["TapButton.mp3", "camera.mp3"])

        self.assertEqual(held["scene"], "PhotoShoot")
        self.assertLess(held.node(image="setting_Menu.png")["opacity"], 255)
        self.assertEqual(len(events_after(held, created, type="sound")), 2, "the second press is ignored")

        self.assertEqual(free.node(image="setting_Menu.png")["opacity"], 255)
        self.assertEqual(free.nodes(type="colorLayer"), [], "the flash is over after 0.52 s")
        self.assertEqual(d["scene"], "LevelScreen")


if __name__ == "__main__":
    main()
