"""No image on an atlas page is drawn larger than the pixels the page
stores of it: the art tool stores an image at fewer pixels than it has only
down to the largest size a scene draws it at (tools/artpack/draw-scales.txt),
and a scene that comes to draw it larger shows here before it shows
blurred."""
import os

from run_script import ScriptTest, asset_root, main, slowdown

import playthrough as pt

# A scale rounded in the table, or a tween's last frame past its end, is
# no upscaling anyone sees.
SLACK = 1.01


def stored_sizes():
    """Each place on a page that stores its image at fewer pixels than its
    full size, by image and page: the full and the stored width and height."""
    out = {}
    with open(os.path.join(asset_root(), "pack-index.txt"), encoding="utf-8") as f:
        for line in f:
            r = line.rstrip("\n").split("\t")
            if r[0] == "image" and len(r) == 14:
                full, stored = (int(r[5]), int(r[6])), (int(r[12]), int(r[13]))
                if stored != full:
                    out[(r[1], r[2])] = full, stored
    return out


class DrawnScales(ScriptTest):
    def test_no_image_is_drawn_at_more_pixels_than_its_page_stores(self):
        # Every frame drawn: far longer than a script test's usual run.
        run = self.run_script(pt.build(), args=["--draw-scales", "scales.txt"], timeout=slowdown(1200))
        with open(os.path.join(run.workdir, "scales.txt"), encoding="utf-8") as f:
            drawn = {(name, sheet): float(scale) for name, sheet, scale in (l.rstrip("\n").split("\t") for l in f)}
        stored = stored_sizes()
        self.assertGreater(len(set(drawn) & set(stored)), 10, "the run draws images stored smaller")
        for (name, page), scale in sorted(drawn.items()):
            if (name, page) not in stored:
                continue
            (w, h), (sw, sh) = stored[(name, page)]
            with self.subTest(image=name, page=page):
                self.assertLessEqual(scale * w, sw * SLACK, "drawn at %.3f: %.1f pixels wide, %d stored"
                                     % (scale, scale * w, sw))
                self.assertLessEqual(scale * h, sh * SLACK, "drawn at %.3f: %.1f pixels high, %d stored"
                                     % (scale, scale * h, sh))


if __name__ == "__main__":
    main()
