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
    def test_the_connectivity_answer_decides_the_interstitial(self):
        # command or option, whether the helper is asked, whether an ad is shown
        cases = [("", [], True, True), ("host online", [], True, True), ("host offline", [], True, False),
                 ("host nohelper", [], False, False), ("", ["--offline"], True, False)]
        for command, args, asked, shown in cases:
            with self.subTest(command=command, args=args):
                run = self.run_script(command + "\n" + TO_THE_MAP, args=args)
                d = run.dump("map.json")
                calls = d.host_calls()
                self.assertEqual("isConnectedToInternet" in calls, asked)
                self.assertEqual("ShowFullScreenAd" in calls, shown)
                self.assertEqual(d["scene"], "LevelScreen")

    def test_a_reward_is_only_reported_by_host_reward(self):
        run = self.run_script("wait 1\nhost reward\ndump d.json\n")
        self.assertIs(run.dump("d.json").store["isVideoCompleted"], True)
        run = self.run_script("wait 10\ndump d.json\n")
        self.assertNotIn("isVideoCompleted", run.dump("d.json").store)

    def test_key_back_reaches_the_scene_and_host_back_the_bridge(self):
        # On the title screen the scene's key-release handler asks for the
        # exit popup and the game goes on; the bridge's back callback ends
        # the game (status 0).
        run = self.run_script("wait 5\nkey back\ndump d.json\nwait 0.1\ndump later.json\n")
        self.assertIn("exitGameAdPopup", run.dump("d.json").host_calls())
        self.assertEqual(run.dump("later.json")["scene"], "MainScreen")
        run = self.run_script("wait 5\nhost back\nwait 0.1\ndump later.json\n")
        self.assertFalse(run.exists("later.json"), "the game did not end")


if __name__ == "__main__":
    main()
