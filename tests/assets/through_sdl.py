"""The game read through SDL's file streams, as the Android build reads its
package: the same title, level map and garland level, the same sounds and
particles, frame for frame, as from plain files, and without a warning."""
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))

from run_script import ScriptTest, main  # noqa: E402

from journeys import level  # noqa: E402

# Level 2 with a garland chosen (its item sound and particles), then a shot
# a little later while the sparkles fly.
SCRIPT = "wait 4\nshot title.png\nwait 1\n" + level(2)[len("wait 5\n"):] + """
    shot level.png
    tap @GV_PanelButton2.png
    wait 0.5
    shot chosen.png
    dump chosen.json
"""


class ThroughSdl(ScriptTest):
    def test_the_game_looks_and_sounds_the_same_through_sdl_streams(self):
        files = self.run_script(SCRIPT)
        sdl = self.run_script(SCRIPT, args=["--sdl-assets"])
        self.assertTrue(any("through sdl" in l for l in sdl.stderr.splitlines()), sdl.describe())
        self.assertEqual(sdl.warnings(), files.warnings())
        self.assertEqual(sdl.warnings(), [], sdl.describe())
        for shot in ("title.png", "level.png", "chosen.png"):
            self.assertTrue(sdl.png_pixels(shot) == files.png_pixels(shot), shot + " differs")
        a, b = files.dump("chosen.json"), sdl.dump("chosen.json")
        self.assertEqual(a["scene"], "GajraView")
        self.assertEqual(b.sounds(), a.sounds())
        self.assertEqual(b["tree"], a["tree"])


if __name__ == "__main__":
    main()
