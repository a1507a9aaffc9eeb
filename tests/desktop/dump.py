"""The state dump: its keys, its numbers and what it records."""
from run_script import ScriptTest, float32, main, walk

TOP_LEVEL = {"time", "frames", "window", "design", "scene", "stack", "globals", "store",
             "audio", "events", "render", "tree"}
NODE_KEYS = {"type", "x", "y", "anchor", "scaleX", "scaleY", "rotation", "opacity", "visible",
             "tag", "z", "size", "color", "actions", "box", "children"}
LOOK_STATE = ["WhichHairTouch", "WhichTikkaTouch", "WhichBindiTouch", "WhichEyeBallTouch",
              "WhichBlushTouch", "WhichLipstickTouch", "WhichEyeLashTouch", "WhichEyeShadowTouch",
              "WhichEaringTouch", "WhichNecklaceTouch", "WhichDressTouch", "WhichHandMehandiTouch",
              "WhichLegMehandiTouch"]
LOOK_ARRAYS = ["WhichHandDecorationTouch", "WhichKamarBandhTouch", "WhichMenDressTouch"]


class Dump(ScriptTest):
    def test_every_key_is_there(self):
        run = self.run_script("wait 1\ndump d.json\n")
        d = run.dump("d.json")
        self.assertEqual(set(d), TOP_LEVEL)
        self.assertEqual(d["window"], [768, 1024])
        self.assertEqual(d["design"], [768, 1024])
        self.assertEqual(d["frames"], 60)
        self.assertEqual(d["scene"], "LoadingScreen")
        self.assertEqual(d["stack"], ["LoadingScreen"])
        for name in ["whichLevel", "Music", "isPhone", "phoneScale", "phonePosChange",
                     "keyBackPopupAction"] + LOOK_STATE:
            self.assertIsInstance(d.globals[name], (int, float), name)
        for name in LOOK_ARRAYS:
            self.assertEqual(len(d.globals[name]), 30, name)
        self.assertEqual(set(d["audio"]), {"musicFile", "playing", "paused", "musicVolume",
                                           "effectsVolume", "effectsPaused"})
        self.assertEqual(d["audio"]["musicFile"], "music.mp3")
        self.assertIs(d.store["isFirstLoad"], True)
        self.assertIsInstance(d.store["AdScaleRatio"], float)
        for node in walk(d["tree"]):
            self.assertLessEqual(NODE_KEYS, set(node), node.get("type"))
        self.assertEqual(d["tree"]["type"], "scene")
        self.assertEqual(d["tree"]["class"], "LoadingScreen")
        label = d.node(type="label")
        self.assertIn("text", label)
        self.assertIn(d.node(type="sprite")["image"], {"LoadingScreen.png", "LoadingText.png",
                                                      "LoadingTextDot.png"})

    def test_time_counts_frames_of_a_sixtieth(self):
        run = self.run_script("wait 0.5\ndump a.json\nwait 0.25\nwait 0\ndump b.json\n")
        a, b = run.dump("a.json"), run.dump("b.json")
        self.assertEqual((a["frames"], b["frames"]), (30, 45))
        self.assertNear(a["time"], 0.5, 1e-5)
        self.assertNear(b["time"], 0.75, 1e-5)

    def test_launch_events_are_recorded_in_order(self):
        d = self.run_script("wait 0.1\ndump d.json\n").dump("d.json")
        self.assertEqual(d.host_calls()[:2], ["requestRewardedVideo", "requestFullScreenAd"])
        music = d.events(type="music")
        self.assertEqual(music[0], {"t": 0, "type": "music", "file": "music.mp3", "loop": True})
        self.assertIn(("run", "LoadingScreen"), d.scene_changes())
        for e in d["events"]:
            self.assertIn("t", e)
            self.assertIn("type", e)

    def test_background_volumes_are_the_smallest_normal_float(self):
        run = self.run_script("wait 0.1\nbackground\ndump bg.json\nforeground\ndump fg.json\n")
        bg, fg = run.dump("bg.json")["audio"], run.dump("fg.json")["audio"]
        self.assertEqual(bg["musicVolume"], 1.17549435e-38)
        self.assertEqual(float32(bg["effectsVolume"]), float32(1.17549435e-38))
        self.assertTrue(bg["paused"] and bg["effectsPaused"])
        self.assertEqual((fg["musicVolume"], fg["effectsVolume"], fg["paused"]), (1, 1, False))
        # The text itself, as the game wrote it.
        with open(run.path("bg.json"), encoding="utf-8") as f:
            self.assertIn('"musicVolume": 1.17549435e-38', f.read())

    def test_a_run_repeats_from_its_seed(self):
        script = "wait 4.5\ndump d.json\n"
        first = self.run_script(script, args=["--seed", "7"])
        again = self.run_script(script, args=["--seed", "7"])
        other = self.run_script(script, args=["--seed", "8"])
        self.assertEqual(first.dump("d.json"), again.dump("d.json"))
        # ...and from nothing else: another seed draws the title's swings anew.
        self.assertNotEqual(first.dump("d.json")["tree"], other.dump("d.json")["tree"])

    def test_the_store_survives_to_the_next_launch(self):
        first = self.run_script("wait 0.1\nhost reward\n")
        d = self.run_script("dump d.json\n", data=first.data_dir).dump("d.json")
        self.assertIs(d.store["isVideoCompleted"], True)


if __name__ == "__main__":
    main()
