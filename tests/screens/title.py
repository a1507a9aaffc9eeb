"""The title screen as a player meets it: when it takes touches, the play
button's leave sequence, the busy marker of the small buttons, the sound
switch, the title's own effect, the back key and sharing on a phone."""
from layout import PORTRAITS, LayoutChecks, one
from pixels import PixelChecks, Picture
from run_script import Dump, ScriptTest, main, png_pixels, window_args

from journeys import FRAME, TITLE, entered, host_methods, layer, sounds, sprite

MINIMUM_NORMAL = 1.17549435e-38


def sparkles(dump, after=-1.0):
    return [s for s in sounds(dump, after) if s.startswith("Sparkle_")]


class Layout(ScriptTest):
    def test_the_small_buttons_sit_by_orientation_and_shift_on_phones(self):
        # (window, x of more apps / rate / sound / share, their y, play start y)
        cases = [
            ("768x1024", [398, 503, 608, 713], 120, 1190),
            ("1024x768", [654, 759, 864, 969], 120, 1190),
            ("540x960", [398, 503, 608, 713], 120 - 128 / 3, 1190 + 128),
        ]
        images = ["more-appss.png", "RateUs.png", "Sound-On.png", "share.png"]
        for window, xs, y, play_y in cases:
            with self.subTest(window=window):
                # The frame the title comes in, before any of its animations ran.
                d = self.run_script("wait 2.0167\ndump d.json\n", args=window_args(window)).dump("d.json")
                self.assertEqual(d["scene"], "Transition")
                for image, x in zip(images, xs):
                    node = sprite(d, image)
                    self.assertEqual(node["x"], x, image)
                    self.assertAlmostEqual(node["y"], y, places=3, msg=image)
                self.assertEqual([sprite(d, i)["z"] for i in images], [5, 5, 0, 5])
                title = sprite(d, "MS_Title1.png")
                self.assertEqual((title["x"], title["y"], title["anchor"], title["z"]), (515, 1983, [0.5, 1.0], 1))
                play = sprite(d, "MS_play-button.png")
                self.assertEqual((play["x"], play["anchor"], play["z"]), (60, [0.5, 1.0], 7))
                self.assertAlmostEqual(play["y"], play_y, places=3)
                rays = play["children"][0]
                self.assertEqual((rays["image"], rays["z"]), ("MS_rays.png", -7))
                self.assertEqual((rays["x"], rays["y"]), (play["size"][0] / 2, play["size"][1] / 2))

    def test_title_and_play_button_arrive_where_the_animations_take_them(self):
        d = self.run_script("wait 4\ndump d.json\n").dump("d.json")  # 2 s into the title
        title, play = sprite(d, "MS_Title1.png"), sprite(d, "MS_play-button.png")
        self.assertAlmostEqual(title["y"], 983, delta=31)  # jumping in place, up to 30 high
        self.assertEqual((play["x"], play["y"]), (522, 560))
        self.assertEqual(d.globals["keyBackPopupAction"], -1)
        self.assertEqual(d.globals["whichLevel"], 0)


class PlayerLayout(ScriptTest, LayoutChecks):
    def test_in_portrait_windows_every_button_can_be_reached_and_means_one_thing(self):
        images = ["MS_play-button.png", "MS_Title1.png", "more-appss.png", "RateUs.png", "Sound-On.png",
                  "share.png"]
        for window in PORTRAITS:
            with self.subTest(window=window):
                d = self.run_script(TITLE + "dump d.json\n", args=window_args(window)).dump("d.json")
                self.assertEqual(d["scene"], "MainScreen")
                controls = [one(d, image) for image in images]
                self.assertReachable(d, controls)
                self.assertApart(controls)
                # The rays turn behind the play button, around it.
                self.assertOn(one(d, "MS_rays.png"), controls[0].rest_box, "the play button")


class Touches(ScriptTest):
    def test_touches_and_the_back_key_start_two_seconds_after_creation(self):
        # The title comes in at about 2.02 s: at 3.9 s the fade is over but
        # nothing is listening yet.
        run = self.run_script("""
            wait 3.9
            tap @MS_play-button.png
            key back
            dump early.json
            wait 0.2
            tap @MS_play-button.png
            dump late.json
        """)
        early, late = run.dump("early.json"), run.dump("late.json")
        self.assertEqual(early["scene"], "MainScreen")
        self.assertEqual((sparkles(early), host_methods(early, after=1.5)), ([], []))
        self.assertEqual(sprite(early, "MS_play-button.png")["opacity"], 255)
        self.assertEqual(len(sparkles(late)), 1)

    def test_one_play_tap_starts_the_leave_sequence_once(self):
        run = self.run_script(TITLE + """
            tap @MS_play-button.png
            wait 0.1
            tap @MS_play-button.png
            tap @RateUs.png
            tap @Sound-On.png
            key back
            wait 0.3
            tap @MS_Title1.png
            dump pressed.json
            wait 3
            dump end.json
        """)
        pressed = run.dump("pressed.json")
        play = sprite(pressed, "MS_play-button.png")
        self.assertEqual(play["opacity"], 254)
        # The sparkle where the finger was, in front of everything.
        sparkle = pressed.node(plist="ToolCompleteParticle.plist")
        self.assertEqual(sparkle["z"], 1000)
        self.assertLess(abs(sparkle["x"] - (play["box"][0] + play["box"][2] / 2)), play["box"][2] / 2)

        end = run.dump("end.json")
        self.assertEqual(len(sparkles(end)), 1)
        self.assertEqual([s for s in sounds(end) if not s.startswith("Sparkle_")], [])
        self.assertEqual(end.globals["Music"], 1)
        self.assertEqual(host_methods(end, after=4.5),
                         ["isConnectedToInternet", "ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"])
        self.assertEqual([(op, to) for op, to in end.scene_changes() if to != "MainScreen"][1:],
                         [("replace", "LoadingScreen"), ("replace", "LevelScreen")])
        # The press (0.2 s + 0.3 s) ends in the play action.
        self.assertNear(entered(end, "LoadingScreen", after=4.5) - 5.0, 0.5, FRAME)

    def test_a_small_button_press_blocks_touches_until_the_marker_fades_back(self):
        # (button, host method, how long the play button stays below 255)
        cases = [("more-appss.png", "moreApps", 1.0), ("RateUs.png", "rateUs", 1.0),
                 ("share.png", "shareImage", 1.0)]
        for image, method, busy in cases:
            with self.subTest(button=image):
                run = self.run_script(TITLE + """
                    tap @{image}
                    wait {inside}
                    tap @{image}
                    tap @MS_play-button.png
                    dump inside.json
                    wait {rest}
                    tap @{image}
                    dump after.json
                """.format(image=image, inside=busy - 0.1, rest=0.2))
                inside, after = run.dump("inside.json"), run.dump("after.json")
                self.assertEqual(host_methods(inside, after=4.5), [method])
                self.assertEqual(sounds(inside, after=4.5), ["TapButton.mp3"])
                self.assertEqual(sprite(inside, "MS_play-button.png")["opacity"], 254)
                self.assertEqual(inside["scene"], "MainScreen")
                self.assertEqual(host_methods(after, after=4.5), [method, method])

    def test_two_sound_taps_within_half_a_second_toggle_once(self):
        run = self.run_script(TITLE + """
            tap @Sound-On.png
            wait 0.4
            tap @Sound-OFF.png
            dump once.json
            wait 0.2
            tap @Sound-OFF.png
            dump twice.json
        """)
        once, twice = run.dump("once.json"), run.dump("twice.json")
        self.assertEqual(once.globals["Music"], 0)
        self.assertEqual(len(once.nodes(image="Sound-OFF.png")), 1)
        self.assertEqual(once.nodes(image="Sound-On.png"), [])
        # Not 0: the smallest normal float, for music and effects alike.
        self.assertFloat32(once["audio"]["musicVolume"], MINIMUM_NORMAL)
        self.assertFloat32(once["audio"]["effectsVolume"], MINIMUM_NORMAL)
        self.assertTrue(once["audio"]["playing"])
        self.assertEqual(sounds(once, after=4.5), ["TapButton.mp3"])

        self.assertEqual(twice.globals["Music"], 1)
        self.assertEqual(len(twice.nodes(image="Sound-On.png")), 1)
        self.assertEqual((twice["audio"]["musicVolume"], twice["audio"]["effectsVolume"]), (1, 1))

        # Nothing is stored: the next launch has sound on again.
        off = self.run_script(TITLE + "tap @Sound-On.png\n")
        again = self.run_script(TITLE + "dump d.json\n", data=off.data_dir).dump("d.json")
        self.assertEqual(again.globals["Music"], 1)
        self.assertEqual(len(again.nodes(image="Sound-On.png")), 1)
        self.assertEqual(again["audio"]["musicVolume"], 1)

    def test_the_title_plays_its_effect_once_in_two_seconds(self):
        run = self.run_script(TITLE + """
            tap @MS_Title1.png
            dump first.json
            tap @more-appss.png
            wait 1
            dump half.json
            wait 0.9
            tap @MS_Title1.png
            dump guarded.json
            wait 0.2
            tap @MS_Title1.png
            dump again.json
            wait 5
            dump end.json
        """)
        first = run.dump("first.json")
        self.assertEqual(sounds(first, after=4.5), ["TitleTap.mp3"])
        self.assertEqual(sprite(first, "MS_Title1.png")["opacity"], 254)
        trail = first.node(plist="ToolCompletion.plist")
        self.assertEqual((trail["x"], trail["y"], trail["z"]), (355, 947, 100))
        self.assertFloat32(trail["scaleX"], 0.3)
        # The title has its own marker: the play button's is untouched, so
        # more apps is taken at once.
        self.assertEqual(host_methods(run.dump("half.json"), after=4.5), ["moreApps"])
        # Half way along its 2 s spline the trail passes the middle point.
        half = run.dump("half.json").node(plist="ToolCompletion.plist")
        self.assertEqual((half["x"], half["y"]), (654, 968))

        self.assertEqual(sounds(run.dump("guarded.json"), after=4.5), ["TitleTap.mp3", "TapButton.mp3"])
        again = run.dump("again.json")
        self.assertEqual(sounds(again, after=4.5), ["TitleTap.mp3", "TapButton.mp3", "TitleTap.mp3"])
        trails = again.nodes(plist="ToolCompletion.plist")
        self.assertEqual([(t["x"], t["y"]) for t in trails], [(360, 953), (355, 947)])
        # Finished trails take themselves away.
        self.assertEqual(run.dump("end.json").nodes(plist="ToolCompletion.plist"), [])


class Rebuilt(ScriptTest):
    def test_sound_turned_off_stays_off_on_a_title_built_again_after_the_map(self):
        run = self.run_script(TITLE + """
            tap @Sound-On.png
            wait 1
            tap @MS_play-button.png
            wait 4
            tap @home.png
            wait 5
            dump again.json
            tap @Sound-OFF.png
            dump on.json
        """)
        again, on = run.dump("again.json"), run.dump("on.json")
        self.assertEqual(again["stack"], ["MainScreen"])
        self.assertEqual(again.scene_changes()[-3:], [("replace", "LevelScreen"), ("replace", "LoadingScreen"),
                                                      ("replace", "MainScreen")])
        self.assertEqual(again.globals["Music"], 0)
        self.assertEqual(len(again.nodes(image="Sound-OFF.png")), 1)
        self.assertEqual(again.nodes(image="Sound-On.png"), [])
        self.assertFloat32(again["audio"]["musicVolume"], MINIMUM_NORMAL)
        self.assertFloat32(again["audio"]["effectsVolume"], MINIMUM_NORMAL)
        self.assertTrue(again["audio"]["playing"])
        # The button shows what it does: one tap turns sound back on.
        self.assertEqual(on.globals["Music"], 1)
        self.assertEqual(len(on.nodes(image="Sound-On.png")), 1)
        self.assertEqual((on["audio"]["musicVolume"], on["audio"]["effectsVolume"]), (1, 1))


class SoundAtTheDevice(ScriptTest):
    def test_effects_started_after_the_sound_button_play_at_its_volume_on_the_device(self):
        # The level's category tap is an item tap; its volume is the one the
        # audio back-end started it at (the device's scale has no step
        # between silence and 1/128, so the near-zero volume is silence there).
        for taps, device in ((0, 1.0), (1, 0.0), (2, 1.0)):
            with self.subTest(sound_taps=taps):
                toggles = "".join(["tap @Sound-On.png\nwait 1\n", "tap @Sound-OFF.png\nwait 1\n"][:taps])
                run = self.run_script(TITLE + toggles + """
                    dump toggled.json
                    tap @MS_play-button.png
                    wait 4
                    tap @Level9.png
                    wait 5
                    tap 71 700
                    wait 0.5
                    dump d.json
                """)
                toggled, d = run.dump("toggled.json"), run.dump("d.json")
                later = d.events(type="sound")[len(toggled.sounds()):]
                self.assertEqual(later[-1]["file"], "TapItem.mp3")
                self.assertEqual(d["scene"], "MenDressup")
                self.assertGreater(len(later), 1, "the map's sparkle as well")
                for e in later:
                    self.assertEqual(e.get("volume"), device, e)


class BackKey(ScriptTest):
    def test_the_back_key_asks_for_the_exit_popup_once_a_second(self):
        run = self.run_script(TITLE + """
            key back
            key back
            wait 0.9
            key back
            dump busy.json
            wait 0.2
            key back
            dump end.json
        """)
        busy = run.dump("busy.json")
        self.assertEqual(host_methods(busy, after=4.5), ["exitGameAdPopup"])
        self.assertEqual(sprite(busy, "MS_play-button.png")["opacity"], 254)
        self.assertEqual(host_methods(run.dump("end.json"), after=4.5), ["exitGameAdPopup"] * 2)
        self.assertEqual(run.dump("end.json")["scene"], "MainScreen")

    def test_the_back_key_during_a_press_does_nothing(self):
        cases = [("MS_play-button.png", []), ("RateUs.png", ["rateUs"]), ("Sound-On.png", [])]
        for image, calls in cases:
            with self.subTest(pressed=image):
                run = self.run_script(TITLE + "tap @%s\nwait 0.1\nkey back\ndump d.json\n" % image)
                d = run.dump("d.json")
                self.assertEqual(host_methods(d, after=4.5), calls)


class Share(ScriptTest, PixelChecks):
    def test_the_capture_is_the_scene_at_layer_scale_1_in_the_design_size(self):
        # window, capture size, whether a phone, the tablet window whose
        # capture a phone's must match
        cases = [("768x1024", (768, 1024), False, None), ("1024x768", (1024, 768), False, None),
                 ("1080x1920", (768, 1024), True, "768x1024"), ("540x960", (768, 1024), True, "768x1024"),
                 ("960x540", (1024, 768), True, "1024x768")]
        captures = {}
        for window, size, phone, tablet in cases:
            with self.subTest(window=window):
                run = self.run_script(TITLE + "tap @share.png\ndump at.json\nwait 1\ndump d.json\n",
                                      args=window_args(window))
                at, d = run.dump("at.json"), run.dump("d.json")
                self.assertIs(d.globals["isPhone"], phone)
                self.assertEqual(host_methods(d, after=4.5), ["shareImage"])
                # The host gets the bare file name; the file is in the data folder.
                self.assertEqual(d.events(type="host", method="shareImage")[0]["arg"], "imageNameToSave.png")
                axis = "scaleX" if size[0] > size[1] else "scaleY"
                # The phone scale is back right after the capture.
                self.assertFloat32(layer(at)[axis], 0.75 if phone else 1)
                capture = png_pixels(run.data_dir + "/imageNameToSave.png")
                self.assertEqual(capture[:2], size)
                captures[window] = capture
                # The title as it stood at the tap, drawn at layer scale 1.
                layer(at).update(scaleX=1, scaleY=1)
                frame = Picture(run.data_dir + "/imageNameToSave.png")
                unscaled = Dump(at, window=list(size), changed=True)
                self.assertShows(frame, unscaled, "MS_background.png", fx=0.1, fy=0.3)
                self.assertShows(frame, unscaled, "MS_play-button.png")
                self.assertShows(frame, unscaled, "share.png")
                if tablet:
                    # A phone's capture shows the same full-size scene as a
                    # tablet's: the background strip left of every button,
                    # pixel for pixel.
                    strip = 250 * 4
                    differing = [y for y, (a, b) in enumerate(zip(capture[2], captures[tablet][2]))
                                 if a[:strip] != b[:strip]]
                    self.assertEqual(differing, [], "rows of the capture that differ from the tablet's")


if __name__ == "__main__":
    main()
