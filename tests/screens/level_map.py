"""The level map as a player meets it: the tint of the level last played,
choosing a level, the home button, and taps that lead nowhere."""
import math

from layout import PORTRAITS, LayoutChecks, centre, inside, one, overlap, screen
from pixels import drawn_points
from run_script import ScriptTest, main, window_args

from journeys import FRAME, MAP, TITLE, entered, host_methods, layer, level, sounds, sprite

WHITE, YELLOW = [255, 255, 255], [255, 255, 0]

# The scene each level's route code opens.
LEVEL_SCENES = {1: "MakeupView", 2: "GajraView", 3: "HandBackMehndi", 4: "HandDecoration",
                5: "HandBackMehndi", 6: "LegDecoration", 7: "KamarBandh", 8: "DressupView",
                9: "MenDressup", 10: "PhotoShoot"}

# The map was left for good from t = 9 on (the first tap there).
TAPPED = 9.0


def button_colours(dump):
    return [sprite(dump, "Level%d.png" % n)["color"] for n in range(1, 11)]


def tinted(number):
    return [YELLOW if n == number else WHITE for n in range(1, 11)]


def contains(box, x, y):
    return box[0] <= x <= box[0] + box[2] and box[1] <= y <= box[1] + box[3]


# Level buttons: position and the name plate's offset from the button's centre.
BUTTONS = [((126, 210), (0, -120)), ((384, 179), (0, -100)), ((655, 258), (0, -90)),
           ((416, 448), (0, -100)), ((134, 562), (0, -90)), ((359, 677), (0, -100)),
           ((657, 536), (0, -110)), ((642, 845), (0, -120)), ((395, 905), (10, -115)),
           ((120, 901), (0, -90))]
# Trees: image, how many, anchor, whether they move.
TREES = [("LevelTree1.png", 17, [0.8, 0.0], True), ("LevelTree2.png", 20, [0.5, 0.0], False),
         ("LevelTree3.png", 14, [0.5, 0.1], True)]


class Layout(ScriptTest):
    def test_buttons_plates_trees_and_home_in_each_window(self):
        # (window, home position, the layer's scale on the long axis)
        cases = [("768x1024", (60, 964), ("scaleY", 1)),
                 ("1024x768", (60, 708), ("scaleX", 1)),
                 ("540x960", (60, 964 + 128), ("scaleY", 0.75)),
                 # a landscape phone has no band above: no shift along y
                 ("1920x1080", (60, 708), ("scaleX", 0.75))]
        for window, home_at, (axis, scale) in cases:
            with self.subTest(window=window):
                d = self.run_script(MAP + "dump d.json\n", args=window_args(window)).dump("d.json")
                self.assertEqual(d["scene"], "LevelScreen")
                self.assertFloat32(layer(d)[axis], scale)
                for number, ((x, y), (dx, dy)) in enumerate(BUTTONS, start=1):
                    button = sprite(d, "Level%d.png" % number)
                    self.assertEqual((button["x"], button["y"], button["z"]), (x, y, 1), number)
                    self.assertFloat32(button["scaleX"], 0.9)
                    plate = button["children"][0]
                    self.assertEqual(plate["image"], "LevelName%d.png" % number)
                    w, h = button["size"]
                    self.assertEqual((plate["x"], plate["y"], plate["z"], plate["scaleX"]),
                                     (w / 2 + dx, h / 2 + dy, 1, 1), number)
                for image, count, anchor, moves in TREES:
                    trees = d.nodes(image=image)
                    self.assertEqual(len(trees), count, image)
                    for tree in trees:
                        self.assertEqual((tree["z"], tree["actions"] == 1), (1, moves), image)
                        self.assertEqual([round(a, 6) for a in tree["anchor"]], anchor, image)
                home = sprite(d, "home.png")
                self.assertEqual((home["x"], home["y"], home["z"]), home_at + (3,))


class PlayerLayout(ScriptTest, LayoutChecks):
    def test_in_portrait_windows_every_button_can_be_reached_and_each_plate_names_its_own(self):
        for window in PORTRAITS:
            with self.subTest(window=window):
                d = self.run_script(MAP + "dump d.json\n", args=window_args(window)).dump("d.json")
                self.assertEqual(d["scene"], "LevelScreen")
                buttons = [one(d, "Level%d.png" % n) for n in range(1, 11)]
                home = one(d, "home.png")
                self.assertReachable(d, buttons + [home])
                self.assertApart(buttons)
                self.assertCentresFree(buttons + [home])
                # On a tablet home (60, 964) and level 10 (120, 901) stand 87
                # apart, less than any two finger-sized boxes need: their
                # boxes share a corner (the only boxes that do), and as home
                # is tried first a tap there goes home.
                # What a player sees stays apart: no point is drawn by both,
                # and of level 10's picture only a sliver of its upper-left
                # rim (under a sixth) lies in home's box.
                self.assertLessEqual({b.name for b in buttons if overlap(b.rest_box, home.rest_box)}, {"Level10.png"})
                ten = buttons[9]
                home_drawn = set(drawn_points(home, home.rest_box))
                ten_drawn = drawn_points(ten, ten.rest_box)
                self.assertEqual([p for p in ten_drawn if p in home_drawn], [], "home is drawn over level 10")
                mid_x, mid_y = centre(ten.rest_box)
                in_home = [p for p in ten_drawn if inside((*p, 0, 0), home.rest_box, slack=0)]
                self.assertTrue(all(x < mid_x and y > mid_y for x, y in in_home), "beyond its upper-left rim")
                self.assertLess(len(in_home), len(ten_drawn) / 6)
                for number, button in enumerate(buttons, start=1):
                    plate = one(d, "LevelName%d.png" % number)
                    self.assertTrue(inside(plate.rest_box, screen(d)), "plate %d is cut off" % number)
                    # A player reads a plate as the name of the button nearest to it.
                    nearest = min(buttons, key=lambda b: math.dist(centre(b.rest_box), centre(plate.rest_box)))
                    self.assertIs(nearest, button, "plate %d lies nearer to %s" % (number, nearest.name))

    def test_a_window_wider_than_tall_shows_the_portrait_map_with_every_level_in_reach(self):
        # As a phone held upright: the portrait design, letterboxed at the
        # sides; every button on the screen, and level 9 opens from it.
        for window in ("1024x768", "1920x1080"):
            with self.subTest(window=window):
                run = self.run_script(MAP + "dump d.json\nshot map.png\ntap @Level9.png\nwait 4\ndump level.json\n",
                                      args=["--window", window])
                d = run.dump("d.json")
                self.assertEqual(d["design"], [768, 1024])
                self.assertReachable(d, [one(d, "Level%d.png" % n) for n in range(1, 11)] + [one(d, "home.png")])
                self.assertEqual(run.dump("level.json")["scene"], "MenDressup")
                w, h, rows = run.png_pixels("map.png")
                bar = (w - round(h * 3 / 4)) // 2
                for x in (0, bar - 2, w - bar + 1, w - 1):
                    self.assertEqual(tuple(rows[h // 2][4 * x:4 * x + 3]), (0, 0, 0), "bar at x %d" % x)
                self.assertNotEqual(tuple(rows[h // 2][4 * (w // 2):4 * (w // 2) + 3]), (0, 0, 0))

    def test_in_a_landscape_window_the_top_of_the_map_is_out_of_reach(self):
        # The map has portrait positions only: in a 1024 x 768 window the
        # buttons of levels 8 to 10 lie above the screen, and no tap reaches them.
        run = self.run_script(MAP + "dump d.json\ntap @Level9.png\n", args=window_args("1024x768"),
                              expect_status=1)
        d = run.dump("d.json")
        on_screen = [n for n in range(1, 11) if inside(one(d, "Level%d.png" % n).rest_box, screen(d))]
        self.assertEqual(on_screen, [1, 2, 3, 4, 5, 6, 7])
        self.assertIn("'Level9.png' at (395, 905) is off the screen", run.stderr)


class Tint(ScriptTest):
    def test_no_tint_from_the_title(self):
        d = self.run_script(MAP + "dump d.json\n").dump("d.json")
        self.assertEqual(d["scene"], "LevelScreen")
        self.assertEqual(button_colours(d), tinted(0))
        self.assertEqual((d.globals["whichLevel"], d.globals["keyBackPopupAction"]), (0, 0))

    def test_back_from_a_level_its_button_is_yellow_until_another_is_chosen(self):
        for number in (2, 10):
            with self.subTest(level=number):
                run = self.run_script(level(number) + """
                    tap @setting_Menu.png
                    wait 4
                    dump map.json
                    tap @Level7.png
                    dump chosen.json
                """)
                back = run.dump("map.json")
                self.assertEqual(back["scene"], "LevelScreen")
                self.assertEqual(button_colours(back), tinted(number))
                self.assertEqual(back.globals["keyBackPopupAction"], 0)
                self.assertEqual(button_colours(run.dump("chosen.json")), tinted(7))

    def test_back_from_each_level_by_its_menu_button_only_that_levels_button_is_yellow(self):
        # The map is built anew on the way back: the tint must come from the
        # level just left, whichever it was (3 and 5 share one scene class).
        for number, scene in LEVEL_SCENES.items():
            with self.subTest(level=number):
                run = self.run_script(level(number) + "dump level.json\ntap @setting_Menu.png\nwait 4\ndump map.json\n")
                self.assertEqual(run.dump("level.json")["scene"], scene)
                back = run.dump("map.json")
                self.assertEqual(back["scene"], "LevelScreen")
                self.assertEqual(button_colours(back), tinted(number))


class Choice(ScriptTest):
    def test_a_chosen_level_opens_half_a_second_later_and_nothing_else_is_taken(self):
        run = self.run_script(MAP + """
            tap @Level5.png
            dump chosen.json
            wait 0.3
            tap @Level3.png
            tap @home.png
            key back
            wait 0.3
            dump loading.json
            wait 3
            dump end.json
        """)
        chosen = run.dump("chosen.json")
        self.assertEqual((chosen.globals["whichLevel"], chosen.globals["keyBackPopupAction"]), (5, 10))
        self.assertEqual(button_colours(chosen), tinted(5))
        self.assertEqual(sprite(chosen, "home.png")["opacity"], 254)
        self.assertEqual(len([s for s in sounds(chosen, after=TAPPED) if s.startswith("Sparkle_")]), 1)
        sparkle = chosen.node(plist="ToolCompleteParticle.plist")
        self.assertTrue(contains(sprite(chosen, "Level5.png")["box"], sparkle["x"], sparkle["y"]))

        loading = run.dump("loading.json")
        self.assertEqual(loading["stack"], ["LoadingScreen"])
        # The later taps made no sound either.
        self.assertEqual(len(sounds(loading, after=TAPPED)), 1)
        self.assertEqual(loading.node(type="label")["text"], "Resources are")
        end = run.dump("end.json")
        self.assertNear(entered(end, "LoadingScreen", after=TAPPED) - TAPPED, 0.5, FRAME)
        self.assertEqual(end["stack"], ["HandBackMehndi"])
        self.assertEqual(end.globals["whichLevel"], 5)
        self.assertEqual(host_methods(end, after=TAPPED), [])  # no advertisement on the way

    def test_every_level_can_be_chosen_on_a_fresh_installation(self):
        for number, scene in LEVEL_SCENES.items():
            with self.subTest(level=number):
                d = self.run_script(MAP + "tap @Level%d.png\nwait 3.6\ndump d.json\n" % number).dump("d.json")
                self.assertEqual(d["stack"], [scene])
                self.assertEqual(d.globals["whichLevel"], number)

    def test_touches_start_two_seconds_after_the_map_is_created(self):
        # The map comes in at about 6.58 s; its fade is over at 7.58 s.
        run = self.run_script(TITLE + """
            tap @MS_play-button.png
            wait 3.4
            tap @Level1.png
            dump early.json
            wait 0.3
            tap @Level1.png
            dump late.json
        """)
        early = run.dump("early.json")
        self.assertEqual((early["scene"], early.globals["whichLevel"]), ("LevelScreen", 0))
        self.assertEqual(run.dump("late.json").globals["whichLevel"], 1)

    def test_home_leads_to_the_title_without_an_advertisement(self):
        run = self.run_script(MAP + """
            tap @home.png
            tap @Level1.png
            dump pressed.json
            wait 3
            dump end.json
        """)
        pressed = run.dump("pressed.json")
        self.assertEqual(sprite(pressed, "home.png")["opacity"], 254)
        self.assertEqual(pressed.globals["whichLevel"], 0)
        end = run.dump("end.json")
        self.assertEqual(sounds(end, after=TAPPED), ["TapButton.mp3"])
        self.assertNear(entered(end, "LoadingScreen", after=TAPPED) - TAPPED, 0.4, FRAME)
        self.assertNear(entered(end, "MainScreen", after=TAPPED) - TAPPED, 2.4, FRAME)
        self.assertEqual(host_methods(end, after=TAPPED), [])
        self.assertEqual(end["stack"], ["MainScreen"])
        self.assertEqual(end.globals["keyBackPopupAction"], -1)


class Nowhere(ScriptTest):
    def test_a_tap_on_a_tree_or_beside_a_button_on_its_name_plate_does_nothing(self):
        # Where the targets are is read from the map at the very time of the
        # taps (the runs repeat exactly), so the art may change.
        layout = self.run_script(MAP + "dump d.json\n").dump("d.json")
        targets = [sprite(layout, "Level%d.png" % n)["box"] for n in range(1, 11)]
        targets.append(sprite(layout, "home.png")["box"])

        def clear(x, y):
            return not any(contains(box, x, y) for box in targets)

        trees = [t["box"] for image in ("LevelTree1.png", "LevelTree2.png", "LevelTree3.png")
                 for t in layout.nodes(image=image)]
        self.assertEqual(len(trees), 51)
        centres = [(b[0] + b[2] / 2, b[1] + b[3] / 2) for b in trees]
        tree = min((c for c in centres if clear(*c)), key=lambda c: abs(c[0] - 384) + abs(c[1] - 512))
        # Level 1's name plate hangs below its button.
        plate = sprite(layout, "LevelName1.png")["box"]
        beside = (plate[0] + plate[2] / 2, plate[1] + plate[3] / 2)
        self.assertTrue(clear(*beside), "the middle of level 1's name plate is on a button")

        run = self.run_script(MAP + """
            tap {0} {1}
            tap {2} {3}
            key back
            dump d.json
            tap @Level4.png
            dump chosen.json
        """.format(tree[0], tree[1], beside[0], beside[1]))
        d = run.dump("d.json")
        self.assertEqual(sounds(d, after=TAPPED), [])
        self.assertEqual(host_methods(d, after=TAPPED), [])
        self.assertEqual(d["scene"], "LevelScreen")
        self.assertEqual((d.globals["whichLevel"], d.globals["keyBackPopupAction"]), (0, 0))
        self.assertEqual(sprite(d, "home.png")["opacity"], 255)
        self.assertEqual(button_colours(d), tinted(0))
        # Nothing was blocked by them.
        self.assertEqual(run.dump("chosen.json").globals["whichLevel"], 4)


if __name__ == "__main__":
    main()
