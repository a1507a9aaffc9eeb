"""The application shell as a player meets it: window shapes, the stored
locks across launches, sound through background and foreground, sharing,
the host's back key and a host without a method."""
import os

from pixels import PixelChecks, Picture
from run_script import Dump, ScriptTest, main, png_size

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
                                      args=["--window", window])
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
    def test_with_sound_off_the_volumes_stay_at_the_minimum_after_the_background(self):
        run = self.run_script(TO_THE_TITLE + """
            tap @Sound-On.png
            wait 1
            dump off.json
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
        off, bg, fg = (run.dump(n) for n in ("off.json", "bg.json", "fg.json"))
        self.assertEqual(off.globals["Music"], 0)
        for d in (off, bg, fg):
            self.assertEqual(d["audio"]["musicVolume"], MIN_VOLUME)
            self.assertEqual(d["audio"]["effectsVolume"], MIN_VOLUME)
        self.assertTrue(bg["audio"]["paused"])
        self.assertEqual(run.dump("bg0.json")["tree"], bg["tree"])  # nothing moves meanwhile
        self.assertTrue(fg["audio"]["playing"])           # the music goes on, silent
        self.assertFalse(fg["audio"]["paused"])
        self.assertEqual(fg["audio"]["musicFile"], "music.mp3")
        # The helpers still start their sounds, at the near-zero volume.
        self.assertEqual(fg.sounds()[len(bg.sounds()):], ["TapButton.mp3"])

    def test_with_sound_on_the_foreground_gives_full_volume_back(self):
        run = self.run_script(TO_THE_TITLE + "background\ndump bg.json\nforeground\ndump fg.json\n")
        bg, fg = run.dump("bg.json")["audio"], run.dump("fg.json")["audio"]
        self.assertEqual((bg["musicVolume"], bg["effectsVolume"]), (MIN_VOLUME, MIN_VOLUME))
        self.assertEqual((fg["musicVolume"], fg["effectsVolume"]), (1.0, 1.0))
        self.assertTrue(fg["playing"])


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


class Share(ScriptTest, PixelChecks):
    def test_the_capture_has_the_design_size_and_the_host_gets_its_bare_name(self):
        for window, size in (("768x1024", (768, 1024)), ("1080x1920", (768, 1024)),
                             ("1024x768", (1024, 768))):
            with self.subTest(window=window):
                run = self.run_script(TO_THE_TITLE + "tap @share.png\ndump at.json\nwait 1\ndump d.json\n",
                                      args=["--window", window])
                shares = run.dump("d.json").events(type="host", method="shareImage")
                self.assertEqual([e["arg"] for e in shares], ["imageNameToSave.png"])
                capture = os.path.join(run.data_dir, "imageNameToSave.png")
                self.assertEqual(png_size(capture), size)
                # The title as it stood at the tap, drawn at layer scale 1 into
                # a picture of the design size.
                at = run.dump("at.json")
                at["tree"]["children"][0].update(scaleX=1, scaleY=1)
                at = Dump(at, window=list(size), changed=True)
                frame = Picture(capture)
                self.assertShows(frame, at, "MS_background.png", fx=0.1, fy=0.3)
                self.assertShows(frame, at, "MS_play-button.png")
                self.assertShows(frame, at, "share.png")


class BackKey(ScriptTest):
    def test_from_the_level_map_the_host_back_key_leads_to_the_title_without_an_ad(self):
        run = self.run_script(TO_THE_MAP + """
            dump map.json
            key back
            wait 0.1
            dump key.json
            host back
            wait 0.5
            dump loading.json
            wait 3
            dump title.json
        """)
        on_map, key, loading, title = (run.dump(n) for n in ("map.json", "key.json", "loading.json",
                                                            "title.json"))
        self.assertEqual(on_map.globals["keyBackPopupAction"], 0)
        # The level map's own key handler does nothing.
        self.assertEqual(key["scene"], "LevelScreen")
        self.assertEqual(key.host_calls(), on_map.host_calls())
        self.assertEqual(loading.node(type="label")["text"], "Resources are")
        self.assertEqual(title["scene"], "MainScreen")
        self.assertEqual(title.globals["keyBackPopupAction"], -1)
        after = title.host_calls()[len(on_map.host_calls()):]
        self.assertNotIn("ShowFullScreenAd", after)

    def test_from_a_level_the_host_back_key_leads_through_an_ad_to_the_level_map(self):
        run = self.run_script(TO_THE_GAJRA + """
            dump level.json
            host back
            wait 0.5
            dump loading.json
            wait 3
            dump map.json
        """)
        level, loading, on_map = (run.dump(n) for n in ("level.json", "loading.json", "map.json"))
        self.assertEqual(level["scene"], "GajraView")
        self.assertEqual(level.globals["keyBackPopupAction"], 10)
        self.assertEqual(loading["stack"], ["LoadingScreen"])
        self.assertEqual(loading.node(type="label")["text"], "Ad is")
        self.assertEqual(on_map["scene"], "LevelScreen")
        self.assertEqual(on_map["stack"], ["LevelScreen"])
        self.assertEqual(on_map.globals["keyBackPopupAction"], 0)
        self.assertIn("ShowFullScreenAd", on_map.host_calls()[len(level.host_calls()):])

    def test_during_the_rewarded_video_loading_screen_it_still_reaches_the_level_map(self):
        run = self.run_script(TO_THE_GAJRA + """
            tap @GV_PanelButton1.png
            wait 0.5
            dump video.json
            host back
            wait 4
            dump map.json
        """)
        video, on_map = run.dump("video.json"), run.dump("map.json")
        self.assertEqual(video["stack"], ["GajraView", "LoadingVideo"])
        self.assertEqual(on_map["stack"], ["LevelScreen"])
        self.assertNotIn("ShowRewardedVideo", on_map.host_calls())
        self.assertIs(on_map.store["GajraView_1"], True)  # no video, still locked

    def test_on_the_title_the_host_back_key_ends_the_game_with_status_0(self):
        run = self.run_script(TO_THE_TITLE + "host back\nwait 1\ndump never.json\n", expect_status=0)
        self.assertFalse(run.exists("never.json"))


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
