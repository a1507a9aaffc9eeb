"""A GL context lost while the game runs, as a phone loses it in the
background: the frame after the loss is the frame before, on the loading
screen (its label), the title (atlas pages), the level map and level 2 with
its sparkles flying (particle textures); and the game goes on as if nothing
had happened: later frames, the share capture and the state are those of a
run without the loss."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))

from run_script import ScriptTest, main, png_pixels  # noqa: E402

# (point, what to do there); the loss comes after the shot "<name>-0.png".
STEPS = [
    ("loading", "wait 0.5"),
    ("title", "wait 5"),
    ("map", "tap @MS_play-button.png\nwait 4"),
    ("level", "tap @Level2.png\nwait 5\ntap @GV_PanelButton2.png\nwait 0.3"),
]


def script(lose):
    out = []
    for name, steps in STEPS:
        out.append(steps)
        out.append("shot %s-0.png" % name)
        if lose:
            # Once through the background and back, once in the middle of play.
            out.append("background\ncontext lost\nforeground" if name == "map" else "context lost")
        out.append("shot %s-1.png" % name)
    out.append("wait 1\nshot later.png\ndump later.json")
    return "\n".join(out) + "\n"


class ContextLoss(ScriptTest):
    def test_the_frame_after_a_loss_is_the_frame_before(self):
        lost = self.run_script(script(lose=True))
        self.assertEqual(lost.warnings(), [], lost.describe())
        for name, _ in STEPS:
            with self.subTest(at=name):
                self.assertTrue(lost.png_pixels(name + "-0.png") == lost.png_pixels(name + "-1.png"),
                                "the frame after the loss differs on the " + name)

    def test_the_game_goes_on_as_without_the_loss(self):
        lost = self.run_script(script(lose=True))
        kept = self.run_script(script(lose=False))
        self.assertTrue(lost.png_pixels("later.png") == kept.png_pixels("later.png"))
        a, b = lost.dump("later.json"), kept.dump("later.json")
        self.assertEqual(a["scene"], "GajraView")
        self.assertEqual(a["tree"], b["tree"])
        self.assertEqual(a.sounds(), b.sounds())

    def test_the_share_capture_after_a_loss_is_the_one_without(self):
        captures = []
        for lose in (True, False):
            run = self.run_script("wait 5\n" + ("context lost\n" if lose else "") + "tap @share.png\nwait 1\n")
            captures.append(png_pixels(run.data_dir + "/imageNameToSave.png"))
        self.assertTrue(captures[0] == captures[1], "the capture differs")


if __name__ == "__main__":
    main()
