"""The opaque backgrounds both ways, headless: as ETC1 where the GL offers it
(this one does) and, with --no-etc1, as RGB 565 made from their PNGs, as on a
GL without ETC1. The scenes are the same, their pictures close, and the live
texture memory lighter with ETC1."""
import math

from run_script import ScriptTest, main

STEPS = [
    ("title", "wait 5.5"),
    ("map", "tap @MS_play-button.png\nwait 4"),
]


def script():
    return "".join("%s\nshot %s.png\ndump %s.json\n" % (steps, name, name) for name, steps in STEPS)


def psnr(a, b):
    total = sum((x - y) ** 2 for i, (x, y) in enumerate(zip(a, b)) if i % 4 != 3)
    return 99.0 if total == 0 else 10 * math.log10(255.0 ** 2 * (len(a) * 3 // 4) / total)


class TextureFormats(ScriptTest):
    def test_both_paths_show_the_same_scenes_close_and_count_their_own_bytes(self):
        etc1 = self.run_script(script())
        rgb565 = self.run_script(script(), args=["--no-etc1"])
        for run in (etc1, rgb565):
            self.assertEqual(run.warnings(), [], run.describe())
        for name, _ in STEPS:
            with self.subTest(at=name):
                a, b = etc1.dump(name + ".json"), rgb565.dump(name + ".json")
                self.assertEqual(a["tree"], b["tree"])
                # Each within 34 dB of the PNG, so within about 30 of each other.
                pictures = [b"".join(run.png_pixels(name + ".png")[2]) for run in (etc1, rgb565)]
                self.assertGreater(psnr(*pictures), 30)
                # Lighter (by how much depends on what else is up ahead or
                # kept: smaller textures leave the keep budget more room).
                self.assertLess(a["render"]["textureBytes"], b["render"]["textureBytes"])


if __name__ == "__main__":
    main()
