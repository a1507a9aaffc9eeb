"""Loading screens as a player meets them: the dots, the advertisement flow
and its timing, the rewarded-video variant over a level, and where each
route code leads."""
from run_script import ScriptTest, main, window_args

from journeys import FRAME, MAP, TITLE, entered, host_calls, host_methods, layer, level, scene_events

# From the title's play button to the map through a loading screen: dumps at
# 0.1 s, 1.05 s (after the removal step), 1.55 s and 2.55 s into it. The
# loading screen comes in 0.5 s after the tap (the press animation).
PLAY_TO_MAP = TITLE + """
    tap @MS_play-button.png
    wait 0.6
    dump loading.json
    wait 0.95
    dump removal.json
    wait 0.5
    dump later.json
    wait 1
    dump end.json
"""

# The title's play button was tapped at t = 5.
TAP = 5.0


class Look(ScriptTest):
    def test_the_dots_vanish_together_and_come_back_one_by_one(self):
        # The first loading screen starts with the first frame; a dot period is
        # 0.8 s. Dumps 0.1, 0.3, 0.5 and 0.7 s into the first two periods.
        script = "wait 0.1\ndump p0.json\n" + "".join("wait 0.2\ndump p%d.json\n" % i for i in range(1, 8))
        run = self.run_script(script)
        for i in range(8):
            d = run.dump("p%d.json" % i)
            self.assertEqual(d["scene"], "LoadingScreen")
            dots = d.nodes(image="LoadingTextDot.png")
            self.assertEqual([(n["x"], n["y"]) for n in dots], [(469, 332), (484, 332), (499, 332)])
            shown = [n["opacity"] for n in dots]
            want = i % 4  # dots back so far in this period
            self.assertEqual(shown, [255] * want + [0] * (3 - want), "dump %d at t=%g" % (i, d["time"]))

    def test_landscape_places_the_text_and_dots_on_the_wider_design(self):
        d = self.run_script("wait 0.5\ndump d.json\n", args=window_args("1024x768")).dump("d.json")
        self.assertEqual(d["design"], [1024, 768])
        label = d.node(type="label")
        self.assertEqual((label["x"], label["y"]), (512, 316))
        text = d.node(image="LoadingText.png")
        self.assertEqual((text["x"], text["y"]), (487, 256))
        self.assertEqual([(n["x"], n["y"]) for n in d.nodes(image="LoadingTextDot.png")],
                         [(597, 247), (612, 247), (627, 247)])
        background = d.node(image="LoadingScreen.png")
        self.assertEqual((background["x"], background["y"]), (512, 384))


class Interstitial(ScriptTest):
    def test_the_map_follows_an_interstitial_online_and_no_advert_otherwise(self):
        AD = ["isConnectedToInternet", "ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"]
        # connectivity, label, host calls from the tap on, the map's fade-in
        # after the loading screen came, the scene at 2.55 s into it
        cases = [("host online", "Ad is", AD, 1.08, "LevelScreen"),
                 ("host offline", "Resources are", ["isConnectedToInternet"], 2.0, "Transition"),
                 ("host nohelper", "Resources are", [], 2.0, "Transition")]
        for command, text, calls, map_after, last_scene in cases:
            with self.subTest(command=command):
                run = self.run_script(command + "\n" + PLAY_TO_MAP)
                end = run.dump("end.json")
                start = entered(end, "LoadingScreen", after=TAP)
                with_ad = "ShowFullScreenAd" in calls

                loading = run.dump("loading.json")
                self.assertEqual(loading["scene"], "Transition")  # the 1 s fade from the title
                self.assertEqual(loading["stack"], ["LoadingScreen"])
                self.assertEqual(loading.node(type="label")["text"], text)
                self.assertTrue(all(c["visible"] for c in layer(loading)["children"]))

                # After the removal step the host shows its interstitial over
                # the app and every child of the loading layer is hidden;
                # without one nothing is hidden and the label shrinks.
                removal = run.dump("removal.json")
                self.assertEqual(removal["scene"], "LoadingScreen")
                self.assertEqual(host_methods(removal, after=TAP), calls[:2])
                self.assertEqual([c["visible"] for c in layer(removal)["children"]], [not with_ad] * 6)
                self.assertLess(removal.node(type="label")["scaleX"], 1)

                timed = host_calls(end, after=TAP)
                self.assertEqual([m for m, _ in timed], calls)
                self.assertNear(entered(end, "LevelScreen", after=TAP) - start, map_after, FRAME)
                if with_ad:
                    shown, banner, preload = timed[1][1], timed[2][1], timed[3][1]
                    self.assertNear(shown - start, 1.0, FRAME)
                    self.assertGreaterEqual(banner - shown, 0.08 - 1e-6)
                    self.assertLessEqual(banner - shown, 0.08 + FRAME)
                    self.assertEqual(preload, banner)
                    # The map fades in from the banner on, over 1 s.
                    self.assertEqual(entered(end, "LevelScreen", after=TAP), banner)
                    self.assertEqual(run.dump("later.json")["scene"], "Transition")
                self.assertEqual(end["scene"], last_scene)
                self.assertEqual(end["stack"], ["LevelScreen"])
                # The first loading screen of the installation marked the
                # tracking permission as asked; this platform asks nothing of the host.
                self.assertIs(end.store["isTrakingPermissionShown"], True)


class ReplacedScreens(ScriptTest):
    """A screen that the host's back key has replaced changes the scene no more."""

    def assert_straight_to_the_map(self, run, after):
        end = run.dump("end.json")
        ops = [(e["op"], e["to"]) for e in scene_events(end, after=after)]
        # One loading screen (the back key's, with its interstitial), then the map.
        self.assertEqual(ops, [("replace", "LoadingScreen"), ("replace", "LevelScreen")])
        self.assertEqual(host_methods(end, after=after).count("ShowFullScreenAd"), 1)
        self.assertEqual((end["scene"], end["stack"]), ("LevelScreen", ["LevelScreen"]))

    def test_the_back_key_during_a_levels_loading_screen(self):
        # The level's loading screen came in 0.5 s after the tap; 1.5 s into it.
        run = self.run_script(MAP + "tap @Level4.png\nwait 2\nhost back\nwait 6\ndump end.json\n")
        self.assert_straight_to_the_map(run, after=9 + 1.9)
        self.assertNotIn("HandDecoration", [e["to"] for e in run.dump("end.json").events(type="scene")])

    def test_the_back_key_in_the_frame_of_a_locked_tap_leads_to_the_map_every_time(self):
        # A locked item of level 9 (lower garment 2) and the back key in one
        # frame: the video screen that tap asks for goes with the level.
        # Then level 9 again, and the back key once more.
        run = self.run_script(level(9) + "tap @MDV_Panel_item_1.png\nwait 1.5\n"
                              "tap 693 512\nhost back\nwait 6\ndump first.json\n"
                              "tap @Level9.png\nwait 5\nhost back\nwait 6\ndump second.json\n")
        first, second = run.dump("first.json"), run.dump("second.json")
        tapped = first.events(type="sound", file="TapItem.mp3")[-1]["t"]
        self.assertNotIn("ShowRewardedVideo", host_methods(first, after=tapped))
        for d in (first, second):
            self.assertEqual((d["scene"], d["stack"]), ("LevelScreen", ["LevelScreen"]))
        self.assertEqual(second.events(type="scene")[-1]["to"], "LevelScreen")

    def test_a_loading_screen_replaced_before_its_advertisement_shows_none(self):
        # Level 10's menu opens the map through a loading screen with an
        # interstitial; 0.5 s into it (the press takes 0.4 s) the back key
        # replaces it by its own, which is the one interstitial the player sees.
        run = self.run_script(level(10) + "tap @setting_Menu.png\nwait 0.9\nhost back\nwait 6\ndump end.json\n")
        end = run.dump("end.json")
        pressed = end.events(type="sound", file="TapButton.mp3")[-1]["t"]
        self.assertEqual(host_methods(end, after=pressed),
                         ["isConnectedToInternet", "isConnectedToInternet", "ShowFullScreenAd", "showBannerAd",
                          "requestFullScreenAd"])
        self.assertEqual((end["scene"], end["stack"]), ("LevelScreen", ["LevelScreen"]))

    def test_the_back_key_while_the_map_waits_after_a_choice(self):
        run = self.run_script(MAP + "tap @Level4.png\nwait 0.2\nhost back\nwait 6\ndump end.json\n")
        self.assert_straight_to_the_map(run, after=9 + 0.1)
        self.assertNotIn("HandDecoration", [e["to"] for e in run.dump("end.json").events(type="scene")])


class RewardedVideo(ScriptTest):
    """The loading video pushed over a level by a tap on a locked item."""

    def test_offline_the_message_box_and_back_to_the_level_without_a_transition(self):
        run = self.run_script(level(2) + """
            host offline
            tap @VideoLock.png
            wait 0.5
            dump video.json
            wait 1.6
            dump back.json
        """)
        video = run.dump("video.json")
        self.assertEqual(video["scene"], "LoadingVideo")
        self.assertEqual(video["stack"], ["GajraView", "LoadingVideo"])
        self.assertEqual(video.node(type="label")["text"], "Video Ad is")
        self.assertEqual([(b["title"], b["text"]) for b in video.events(type="messageBox")], [
            ("Whoops!", "SLOW or NO INTERNET\nPlease check your internet connection and try again...")])

        back = run.dump("back.json")
        pushed = scene_events(back, op="push")[0]["t"]
        returned = scene_events(back, after=pushed)
        self.assertEqual([(e["op"], e["to"]) for e in returned], [("pop", "GajraView")])
        self.assertNear(returned[0]["t"] - pushed, 2.0, FRAME)
        self.assertEqual((back["scene"], back["stack"]), ("GajraView", ["GajraView"]))
        tapped = back.events(type="sound", file="TapItem.mp3")[0]["t"]
        self.assertEqual(host_methods(back, after=tapped), ["isConnectedToInternet"])
        self.assertIs(back.store["GajraView_1"], True)

    def test_online_the_video_then_the_banner_and_a_new_video_asked_for(self):
        run = self.run_script(level(2) + """
            tap @VideoLock.png
            wait 1.05
            dump video.json
            host reward
            wait 0.5
            dump back.json
        """)
        video = run.dump("video.json")
        self.assertEqual(video["scene"], "LoadingVideo")
        self.assertEqual(video.node(type="label")["text"], "Video Ad is")
        self.assertEqual([c["visible"] for c in layer(video)["children"]], [False] * 6)
        self.assertEqual(video.events(type="messageBox"), [])

        back = run.dump("back.json")
        pushed = scene_events(back, op="push")[0]["t"]
        tapped = back.events(type="sound", file="TapItem.mp3")[0]["t"]
        calls = host_calls(back, after=tapped)
        self.assertEqual([m for m, _ in calls],
                         ["isConnectedToInternet", "ShowRewardedVideo", "showBannerAd", "requestRewardedVideo"])
        self.assertNear(calls[1][1] - pushed, 1.0, FRAME)
        popped = scene_events(back, op="pop")[0]["t"]
        self.assertEqual(popped, calls[2][1])
        self.assertLessEqual(popped - calls[1][1], 0.08 + FRAME)
        self.assertEqual(back["stack"], ["GajraView"])
        # The reward earned while the video was up unlocks the item.
        self.assertIs(back.store["GajraView_1"], False)

    def test_the_back_key_right_after_the_video_still_asks_for_the_banner_and_the_next_video(self):
        run = self.run_script(level(2) + """
            tap @VideoLock.png
            wait 1.03
            host back
            wait 5
            dump end.json
        """)
        end = run.dump("end.json")
        tapped = end.events(type="sound", file="TapItem.mp3")[0]["t"]
        calls = host_methods(end, after=tapped)
        shown = calls.index("ShowRewardedVideo")
        self.assertEqual(calls[shown + 1:shown + 3], ["showBannerAd", "requestRewardedVideo"])
        self.assertEqual(calls.count("showBannerAd"), 2)  # and once more after the map's interstitial
        self.assertEqual(end["scene"], "LevelScreen")


if __name__ == "__main__":
    main()
