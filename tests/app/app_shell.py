"""The application shell as a player meets it: window shapes, the stored
locks across launches, sound through background and foreground, the
host's back key from each screen and a host without a method (sharing is
the title screen's, tests/screens/title.py)."""
from run_script import ScriptTest, main, window_args

MIN_VOLUME = 1.17549435e-38

# The title takes touches about 4 s after launch, the level map 2 s after it
# appears; each change of scene is a loading screen of about 2 s.
TO_THE_TITLE = "wait 4.5\n"
TO_THE_MAP = TO_THE_TITLE + "tap @MS_play-button.png\nwait 5\n"
TO_THE_GAJRA = TO_THE_MAP + "tap @Level2.png\nwait 5\n"
# A locked garland: the rewarded-video loading screen is pushed over the level.
UNLOCK_THE_FIRST_GARLAND = """
    tap @GV_PanelButton1.png
    wait 1.5
    host reward
    wait 1.5
"""


def lock_keys(store):
    return {k: v for k, v in store.items() if "_" in k}


class WindowShapes(ScriptTest):
    def test_design_size_and_phone_adaptation_follow_the_window(self):
        cases = [
            # window, design, phone, scale, band, the root layer's (scaleX, scaleY)
            ("1920x1080", [1024, 768], True, 0.75, 128, (0.75, 1)),
            ("1080x1920", [768, 1024], True, 0.75, 128, (1, 0.75)),
            ("2048x1536", [1024, 768], False, 1, 0, (1, 1)),
            ("900x900", [768, 1024], False, 1, 0, (1, 1)),
        ]
        for window, design, phone, scale, band, root_scale in cases:
            with self.subTest(window=window):
                run = self.run_script(TO_THE_TITLE + "dump d.json\nshot s.png\n",
                                      args=window_args(window))
                d = run.dump("d.json")
                w, h = (int(v) for v in window.split("x"))
                self.assertEqual(d["window"], [w, h])
                self.assertEqual(d["design"], design)
                self.assertIs(d.globals["isPhone"], phone)
                self.assertFloat32(d.globals["phoneScale"], scale)
                self.assertNear(d.globals["phonePosChange"], band)
                self.assertEqual(d["scene"], "MainScreen")
                layer = d["tree"]["children"][0]
                self.assertEqual(layer["class"], "MainScreen")
                self.assertEqual((layer["scaleX"], layer["scaleY"]), root_scale)
                # The background and its two mirrored copies beyond the long axis.
                backgrounds = d.nodes(image="MS_background.png")
                self.assertEqual(len(backgrounds), 3)
                mirrored = [n for n in backgrounds[0]["children"] if n.get("image") == "MS_background.png"]
                axis = "scaleX" if design[0] > design[1] else "scaleY"
                self.assertEqual([n[axis] for n in mirrored], [-1, -1])
                self.assertEqual(run.png_size("s.png"), (w, h))


class Launches(ScriptTest):
    def test_a_later_launch_writes_no_lock_key(self):
        first = self.run_script(TO_THE_GAJRA + UNLOCK_THE_FIRST_GARLAND + "dump d.json\n")
        seeded = lock_keys(first.dump("d.json").store)
        self.assertIs(seeded.pop("GajraView_1"), False)  # unlocked by the video
        self.assertEqual(len(seeded), 58)
        self.assertTrue(all(v is True for v in seeded.values()))

        again = self.run_script("wait 0.1\ndump d.json\n", data=first.data_dir)
        store = again.dump("d.json").store
        self.assertIs(store["isFirstLoad"], True)
        self.assertIs(store["GajraView_1"], False)
        self.assertEqual({k: v for k, v in lock_keys(store).items() if k != "GajraView_1"}, seeded)
        self.assertEqual(store["AdScaleRatio"], 1.0)

    def test_a_run_repeats_from_its_seed(self):
        script = TO_THE_GAJRA + """
            tap @GV_PanelButton2.png
            wait 1
            tap 300 600
            wait 2
            dump d.json
            shot s.png
        """
        first = self.run_script(script, args=["--seed", "5"])
        again = self.run_script(script, args=["--seed", "5"])
        self.assertEqual(first.dump("d.json"), again.dump("d.json"))
        with open(first.path("s.png"), "rb") as a, open(again.path("s.png"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        # The seed is used: the title's swings and wobbles are drawn from it.
        title = TO_THE_TITLE + "dump d.json\n"
        trees = [self.run_script(title, args=["--seed", seed]).dump("d.json")["tree"]
                 for seed in ("5", "6")]
        self.assertNotEqual(trees[0], trees[1])


class Sound(ScriptTest):
    def test_through_the_background_the_volumes_follow_the_sound_switch(self):
        # sound switch on the title, volumes after the foreground
        for switch, volume in (("on", 1.0), ("off", MIN_VOLUME)):
            with self.subTest(sound=switch):
                run = self.run_script(TO_THE_TITLE + ("tap @Sound-On.png\n" if switch == "off" else "") + """
                    wait 1
                    dump set.json
                    background
                    dump bg0.json
                    wait 1
                    dump bg.json
                    foreground
                    wait 1
                    tap @RateUs.png
                    wait 1
                    dump fg.json
                """)
                sound_set, bg, fg = (run.dump(n) for n in ("set.json", "bg.json", "fg.json"))
                self.assertEqual(sound_set.globals["Music"], 1 if switch == "on" else 0)
                self.assertEqual(sound_set["audio"]["musicVolume"], volume)
                for audio in (bg["audio"],):
                    self.assertEqual((audio["musicVolume"], audio["effectsVolume"]), (MIN_VOLUME, MIN_VOLUME))
                    self.assertTrue(audio["paused"])
                self.assertEqual(run.dump("bg0.json")["tree"], bg["tree"])  # nothing moves meanwhile
                self.assertEqual((fg["audio"]["musicVolume"], fg["audio"]["effectsVolume"]), (volume, volume))
                self.assertTrue(fg["audio"]["playing"])  # the music goes on (silent with sound off)
                self.assertFalse(fg["audio"]["paused"])
                self.assertEqual(fg["audio"]["musicFile"], "music.mp3")
                # The helpers still start their sounds, whatever the volume.
                self.assertEqual(fg.sounds()[len(bg.sounds()):], ["TapButton.mp3"])


class RewardedVideo(ScriptTest):
    def test_the_flag_is_cleared_before_each_video_and_only_a_reward_sets_it(self):
        run = self.run_script(TO_THE_GAJRA + """
            host reward
            dump earlier.json
            tap @GV_PanelButton1.png
            wait 1.5
            dump asked.json
            wait 5
            dump waiting.json
            host reward
            wait 1
            dump rewarded.json
        """)
        earlier, asked, waiting, rewarded = (
            run.dump(n) for n in ("earlier.json", "asked.json", "waiting.json", "rewarded.json"))
        self.assertIs(earlier.store["isVideoCompleted"], True)
        self.assertEqual(asked.host_calls().count("ShowRewardedVideo"), 1)
        self.assertIs(asked.store["isVideoCompleted"], False)
        # Closed without a reward: the level goes on waiting, the slot locked.
        self.assertEqual(waiting["scene"], "GajraView")
        self.assertIs(waiting.store["isVideoCompleted"], False)
        self.assertIs(waiting.store["GajraView_1"], True)
        self.assertIs(rewarded.store["isVideoCompleted"], True)
        self.assertIs(rewarded.store["GajraView_1"], False)


class BackKey(ScriptTest):
    def test_the_host_back_key_from_each_screen(self):
        # where from, the way there, what is done there first, keyBackPopupAction
        # there, the loading screen's label, the screen it ends on (None: the
        # game ends with status 0), an interstitial on the way
        video = "tap @GV_PanelButton1.png\nwait 0.5\ndump video.json\n"
        cases = [
            ("title", TO_THE_TITLE, "", -1, None, None, False),
            ("map", TO_THE_MAP, "key back\nwait 0.1\ndump key.json\n", 0, "Resources are", "MainScreen", False),
            ("level 2", TO_THE_GAJRA, "", 10, "Ad is", "LevelScreen", True),
            ("level 4", TO_THE_MAP + "tap @Level4.png\nwait 5\n", "", 10, "Ad is", "LevelScreen", True),
            ("the rewarded video over level 2", TO_THE_GAJRA, video, 10, "Ad is", "LevelScreen", True),
        ]
        for where, way, first, action, label, end, with_ad in cases:
            with self.subTest(where=where):
                run = self.run_script(way + first + """
                    dump before.json
                    host back
                    wait 0.5
                    dump loading.json
                    wait 3
                    dump end.json
                """, expect_status=0)
                before = run.dump("before.json")
                self.assertEqual(before.globals["keyBackPopupAction"], action)
                self.assertEqual(run.warnings(), [])
                if end is None:
                    self.assertFalse(run.exists("loading.json"), "the game did not end")
                    continue
                loading, done = run.dump("loading.json"), run.dump("end.json")
                if label:
                    self.assertEqual(loading["stack"], ["LoadingScreen"])
                    self.assertEqual(loading.node(type="label")["text"], label)
                self.assertEqual((done["scene"], done["stack"]), (end, [end]))
                self.assertEqual(done.globals["keyBackPopupAction"], {"MainScreen": -1, "LevelScreen": 0}[end])
                after = done.host_calls()[len(before.host_calls()):]
                self.assertEqual("ShowFullScreenAd" in after, with_ad)
                if where == "map":
                    # The level map's own key handler does nothing.
                    key = run.dump("key.json")
                    self.assertEqual(key["scene"], "LevelScreen")
                    self.assertEqual(key.host_calls(), before.host_calls())
                if first == video:
                    self.assertEqual(run.dump("video.json")["stack"], ["GajraView", "LoadingVideo"])
                    self.assertNotIn("ShowRewardedVideo", done.host_calls())
                    self.assertIs(done.store["GajraView_1"], True)  # no video, still locked


class MissingHostMethod(ScriptTest):
    def test_a_missing_helper_is_named_once_and_the_game_goes_on(self):
        run = self.run_script("host nohelper\n" + TO_THE_MAP + """
            host back
            wait 4.5
            tap @MS_play-button.png
            wait 5
            dump map.json
        """)
        d = run.dump("map.json")
        self.assertEqual(d["scene"], "LevelScreen")
        self.assertEqual(len(d.events(type="scene", op="replace", to="LevelScreen")), 2)
        self.assertNotIn("ShowFullScreenAd", d.host_calls())  # no helper: offline, no ad
        named = [l for l in run.stderr.splitlines() if "isConnectedToInternet" in l]
        self.assertEqual(len(named), 1, run.stderr)
        self.assertIn("com/tarvelle/bridal/Connectivity", named[0])


if __name__ == "__main__":
    main()
