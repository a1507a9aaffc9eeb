"""The real scenes drawn from the pack's atlas pages look as they do from
the images' own files, keep their image names, and take fewer draw calls."""
from run_script import ScriptTest, main, walk, window_args

from journeys import MAP, TITLE, level

# A smaller window keeps the pixel comparison quick; the scenes scale.
WINDOW = window_args("384x512")
SCENES = [("title", TITLE), ("level map", MAP), ("level 2", level(2))]


def sprite_images(dump):
    return sorted(n["image"] for n in walk(dump["tree"]) if n.get("type") == "sprite")


class DrawCost(ScriptTest):
    def look(self, script, atlas):
        args = WINDOW + ([] if atlas else ["--no-atlas"])
        run = self.run_script(script + "shot s.png\ndump d.json\n", args=args)
        return run.png_pixels("s.png"), run.dump("d.json")

    def test_atlas_frames_match_the_frames_from_own_files(self):
        for name, script in SCENES:
            with self.subTest(scene=name):
                (w, h, packed_rows), packed = self.look(script, True)
                (_, _, own_rows), own = self.look(script, False)
                self.assertEqual(packed["scene"], own["scene"])
                self.assertEqual(sprite_images(packed), sprite_images(own))
                off = 0
                for a, b in zip(packed_rows, own_rows):
                    off += sum(1 for x, y in zip(a, b) if abs(x - y) > 3)
                # Edge rounding may differ on a few pixels, nothing more.
                self.assertLessEqual(off, 0.002 * w * h * 4, name)
                self.assertLess(packed["render"]["drawCalls"], own["render"]["drawCalls"], name)


if __name__ == "__main__":
    main()
