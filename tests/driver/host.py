"""Host commands act in place of a person; nothing happens on a timer."""
from run_script import ScriptTest, main

# The title screen takes touches 2 s after it is created, about 4 s in.
TO_THE_MAP = """
    wait 5
    tap @MS_play-button.png
    wait 1
    dump loading.json
    wait 4
    dump map.json
"""


class Host(ScriptTest):
    def test_online_the_play_button_shows_an_interstitial(self):
        run = self.run_script(TO_THE_MAP)
        d = run.dump("map.json")
        calls = d.host_calls()
        self.assertIn("isConnectedToInternet", calls)
        self.assertIn("ShowFullScreenAd", calls)
        self.assertEqual(d["scene"], "LevelScreen")

    def test_offline_and_without_the_helper_no_ad_is_shown(self):
        for args, helper in (([], "host offline"), ([], "host nohelper"), (["--offline"], "")):
            with self.subTest(args=args, command=helper):
                run = self.run_script(helper + "\n" + TO_THE_MAP, args=args)
                calls = run.dump("map.json").host_calls()
                self.assertNotIn("ShowFullScreenAd", calls)
                self.assertEqual("isConnectedToInternet" in calls, helper != "host nohelper")
                self.assertEqual(run.dump("map.json")["scene"], "LevelScreen")

    def test_a_reward_is_only_reported_by_host_reward(self):
        run = self.run_script("wait 1\nhost reward\ndump d.json\n")
        self.assertIs(run.dump("d.json").store["isVideoCompleted"], True)
        run = self.run_script("wait 10\ndump d.json\n")
        self.assertNotIn("isVideoCompleted", run.dump("d.json").store)

    def test_key_back_reaches_the_scene_and_host_back_the_bridge(self):
        # The title screen's key-release handler asks for the exit popup.
        run = self.run_script("wait 5\nkey back\ndump d.json\n")
        self.assertIn("exitGameAdPopup", run.dump("d.json").host_calls())


if __name__ == "__main__":
    main()
