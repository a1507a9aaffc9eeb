"""Tool locks on the hair garland level: the rewarded-video unlock from the
tap to the next launch, the attempt offline, a reward left over from an
earlier video, and the advertisement that the next button asks for."""
from run_script import ScriptTest, main

from levels import created_at, design_shown, events_after, lines, lock_overlay, taps, to_level, unlock

# The next button's press ends 0.4 s after the tap; the loading screen then
# fades in for 1 s and takes its advertisement 1 s after it came.
NEXT = lines("wait 1.2", "dump next.json", "wait 2", "dump after.json")
WHOOPS = "SLOW or NO INTERNET\nPlease check your internet connection and try again..."


class VideoUnlock(ScriptTest):
    def test_a_watched_video_unlocks_the_panel_for_good(self):
        # The reward may come while the loading video is still up or after
        # it has gone back to the level (the host shows the video over it).
        for reward_after in (1.04, 1.5, 4.0):
            with self.subTest(reward_after=reward_after):
                script = (to_level(2) + lines("host reward")  # a reward left from before
                          + taps("GV_PanelButton1.png", 1) + lines("wait 0.5", "dump pushed.json",
                                                                   "wait %g" % (reward_after - 0.5),
                                                                   "dump asked.json", "host reward",
                                                                   "wait 0.5", "dump back.json")
                          + taps("GV_PanelButton1.png", 1) + lines("dump shown.json"))
                run = self.run_script(script)
                pushed, asked, back, shown = (run.dump(n) for n in ("pushed.json", "asked.json",
                                                                    "back.json", "shown.json"))
                created = created_at(pushed, "GajraView")
                self.assertEqual(pushed["stack"], ["GajraView", "LoadingVideo"])
                self.assertEqual(pushed.scene_changes()[-1], ("push", "LoadingVideo"))
                self.assertEqual(pushed.node(type="label")["text"], "Video Ad is")
                self.assertEqual(events_after(pushed, created, type="sound")[-1]["file"], "TapItem.mp3")
                self.assertIs(pushed.store["isVideoCompleted"], False, "only a video from now on counts")
                self.assertEqual(design_shown(back, 1), 0, "the tap that opened the video shows nothing")

                self.assertIn("ShowRewardedVideo", asked.host_calls())
                self.assertEqual(asked["stack"], ["GajraView", "LoadingVideo"] if reward_after < 1.08
                                 else ["GajraView"])
                self.assertEqual(back["stack"], ["GajraView"])
                self.assertEqual(back.host_calls()[-4:], ["isConnectedToInternet", "ShowRewardedVideo",
                                                          "showBannerAd", "requestRewardedVideo"])
                self.assertEqual(back.scene_changes()[-1], ("pop", "GajraView"))
                overlay = lock_overlay(back, 1)
                self.assertEqual((overlay["visible"], overlay["opacity"]), (True, 0))
                self.assertEqual(lock_overlay(back, 4)["opacity"], 255)
                self.assertEqual((back.store["GajraView_1"], back.store["GajraView_2"]), (False, True))

                self.assertEqual(shown["stack"], ["GajraView"])
                self.assertEqual(design_shown(shown, 1), 1)

        # A later launch on the same data builds panel 1 without its lock.
        again = self.run_script(to_level(2) + taps("GV_PanelButton1.png", 1) + lines("dump d.json"),
                                data=run.data_dir).dump("d.json")
        self.assertFalse(lock_overlay(again, 1)["visible"])
        self.assertTrue(lock_overlay(again, 4)["visible"])
        self.assertEqual(again["stack"], ["GajraView"])
        self.assertEqual(design_shown(again, 1), 1)
        self.assertNotIn("LoadingVideo", [to for _, to in again.scene_changes()])

    def test_offline_the_lock_stays_until_a_video_is_watched(self):
        for connectivity in ("host offline", "host nohelper"):
            with self.subTest(connectivity=connectivity):
                script = (lines(connectivity) + to_level(2) + taps("GV_PanelButton4.png", 1)
                          + lines("wait 0.5", "dump whoops.json", "wait 2", "dump back.json")
                          + taps("GV_PanelButton4.png", 1) + lines("wait 2.5", "dump again.json",
                                                                   "host reward", "wait 0.1",
                                                                   "dump later.json"))
                run = self.run_script(script)
                whoops, back, again, later = (run.dump(n) for n in ("whoops.json", "back.json",
                                                                    "again.json", "later.json"))
                created = created_at(whoops, "GajraView")
                boxes = events_after(whoops, created, type="messageBox")
                self.assertEqual([(b["title"], b["text"]) for b in boxes], [("Whoops!", WHOOPS)])
                self.assertEqual(whoops["stack"], ["GajraView", "LoadingVideo"])
                self.assertEqual(whoops.node(type="label")["text"], "Video Ad is")

                for d in (back, again):
                    self.assertEqual(d["stack"], ["GajraView"])
                    self.assertEqual(lock_overlay(d, 4)["opacity"], 255)
                    self.assertIs(d.store["GajraView_2"], True)
                    self.assertEqual(design_shown(d, 4), 0)
                self.assertNotIn("ShowRewardedVideo", again.host_calls())
                self.assertEqual(len(events_after(again, created, type="messageBox")), 2)
                self.assertEqual([to for op, to in again.scene_changes() if op == "push"], ["LoadingVideo"] * 2)

                # The level keeps waiting: a video watched later still unlocks.
                self.assertEqual(lock_overlay(later, 4)["opacity"], 0)
                self.assertIs(later.store["GajraView_2"], False)
                self.assertIs(later.store["GajraView_1"], True)

    def test_a_reward_left_from_an_earlier_video_unlocks_nothing(self):
        # Panel 1 is unlocked online; its reward is still stored when panel 4
        # is tried offline, where no new video clears it.
        script = (to_level(2) + unlock(1) + lines("dump first.json", "host offline")
                  + taps("GV_PanelButton4.png", 1) + lines("wait 2.5", "dump d.json"))
        run = self.run_script(script)
        first, d = run.dump("first.json"), run.dump("d.json")
        self.assertIs(first.store["isVideoCompleted"], True)
        self.assertEqual(d["stack"], ["GajraView"])
        self.assertEqual(lock_overlay(d, 4)["opacity"], 255)
        self.assertIs(d.store["GajraView_2"], True)
        self.assertIs(d.store["GajraView_1"], False)

    def test_next_asks_for_an_advertisement_only_when_no_lock_was_there_at_creation(self):
        fresh = self.run_script(to_level(2) + lines("dump created.json") + unlock(1) + unlock(4)
                                + lines("dump unlocked.json") + taps("setting_next.png", 1)
                                + NEXT)
        # Into a second launch: one panel still locked, then none.
        one_left = self.run_script(to_level(2) + taps("setting_next.png", 1) + NEXT)
        half = self.run_script(to_level(2) + unlock(1) + lines("dump unlocked.json"), data=one_left.data_dir)
        half_next = self.run_script(to_level(2) + taps("setting_next.png", 1) + NEXT,
                                    data=half.data_dir)
        none_left = self.run_script(to_level(2) + taps("setting_next.png", 1) + NEXT,
                                    data=fresh.data_dir)
        # Panel 4 unlocked by a video on an earlier launch, panel 1 not: the
        # lock made last at creation is open, the first is not.
        last_open = self.run_script(to_level(2) + unlock(4) + lines("dump unlocked.json"))
        last_open_next = self.run_script(to_level(2) + taps("setting_next.png", 1) + NEXT,
                                         data=last_open.data_dir)
        # run, locks at creation, advertisement asked for
        cases = [
            ("both locked, both unlocked in the visit", fresh, True, False),
            ("both locked", one_left, True, False),
            ("panel 4 still locked", half_next, True, False),
            ("panel 1 still locked", last_open_next, True, False),
            ("no lock left", none_left, False, True),
        ]
        self.assertEqual(half.dump("unlocked.json").store["GajraView_1"], False)
        self.assertEqual((last_open.dump("unlocked.json").store["GajraView_1"],
                          last_open.dump("unlocked.json").store["GajraView_2"]), (True, False))
        for name, run, locked, with_ad in cases:
            with self.subTest(name):
                d, after = run.dump("next.json"), run.dump("after.json")
                self.assertEqual(d["tree"]["class"], "LoadingScreen")
                self.assertEqual(d.node(type="label")["text"], "Ad is" if with_ad else "Resources are")
                pressed = [e["t"] for e in d.events(type="sound", file="TapButton.mp3")][-1]
                calls = [e["method"] for e in events_after(after, pressed, type="host")]
                self.assertEqual(calls, ["isConnectedToInternet", "ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"]
                                 if with_ad else [])
                self.assertEqual(d.globals["whichLevel"], 3)
        self.assertEqual(fresh.dump("unlocked.json").store["GajraView_2"], False)


class PendingUnlock(ScriptTest):
    def test_a_reward_that_came_just_before_a_kill_unlocks_at_the_next_visit(self):
        # The reward arrives while the loading video is still up; the run
        # ends there, before the level could store the unlock.
        first = self.run_script(to_level(2) + taps("GV_PanelButton1.png", 1)
                                + lines("wait 1.04", "host reward", "dump killed.json"))
        killed = first.dump("killed.json")
        self.assertEqual(killed["stack"], ["GajraView", "LoadingVideo"])
        self.assertIs(killed.store["GajraView_1"], True)
        again = self.run_script(to_level(2) + lines("dump d.json"), data=first.data_dir).dump("d.json")
        self.assertFalse(lock_overlay(again, 1)["visible"])
        self.assertTrue(lock_overlay(again, 4)["visible"])
        self.assertIs(again.store["GajraView_1"], False)
        self.assertIs(again.store["GajraView_2"], True)

    def test_two_locked_taps_at_once_ask_for_one_video_for_the_first(self):
        run = self.run_script(to_level(2) + taps("GV_PanelButton1.png", 1) + taps("GV_PanelButton4.png", 1)
                              + lines("wait 1.5", "host reward", "wait 0.5", "dump d.json"))
        d = run.dump("d.json")
        self.assertEqual([to for op, to in d.scene_changes() if op == "push"], ["LoadingVideo"])
        self.assertEqual(d["stack"], ["GajraView"])
        self.assertEqual(lock_overlay(d, 1)["opacity"], 0)
        self.assertEqual(lock_overlay(d, 4)["opacity"], 255)
        self.assertIs(d.store["GajraView_1"], False)
        self.assertIs(d.store["GajraView_2"], True)


if __name__ == "__main__":
    main()
