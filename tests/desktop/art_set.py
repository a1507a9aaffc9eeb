"""The art set the runner draws: the 2x set on a large window, found beside
the asset root, with the same layout and dump as the 1x set; the 1x set on a
small one, or with one log line where no 2x set is there."""
import os
import shutil
import subprocess
import sys
import tempfile

from run_script import ScriptTest, asset_root, main

ARTPACK = None  # the art tool, from --artpack

TITLE = "wait 5.5\nshot title.png\ndump title.json\n"


class ArtSet(ScriptTest):
    @classmethod
    def setUpClass(cls):
        # A root that is the build's pack, with a 2x set of what the loading
        # screen and the title show beside it (the rest of that set left
        # out: it would come at 1x). Each run indexes all that is there.
        cls.tmp = tempfile.mkdtemp(prefix="tarvelle-art-set-")
        cls.root = os.path.join(cls.tmp, "pack")
        os.symlink(os.path.abspath(asset_root()), cls.root)
        for only in ("Loading", "Particle", "MS_", "Sound-", "more-app", "RateUs", "share"):
            subprocess.run([ARTPACK, "--out", cls.root + "-2x", "--scale", "2", "--only", only, "--no-sheet"],
                           check=True, capture_output=True)
        cls.bare = os.path.join(cls.tmp, "bare")
        os.symlink(os.path.abspath(asset_root()), cls.bare)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def title(self, root, window, art_set=None):
        args = ["--assets", root, "--window", window]
        return self.run_script(TITLE, args=args + (["--art-set", art_set] if art_set else []), art_set=None)

    def test_the_window_chooses_and_the_layout_stays(self):
        for window, shown in (("768x1024", "1x"), ("1080x1920", "2x"), ("1536x2048", "2x")):
            auto = self.title(self.root, window)
            self.assertIn("art set: %s" % shown, auto.stderr, window)
            one = self.title(self.root, window, "1")
            self.assertIn("art set: 1x", one.stderr, window)
            a, b = auto.dump("title.json"), one.dump("title.json")
            # Only the texture memory tells the sets apart: the same textures, of other sizes.
            for d in (a, b):
                del d["render"]["textureBytes"]
                d["render"]["live"] = sorted(name for name, _ in d["render"]["live"])
            self.assertEqual(a, b, window)
            same_picture = auto.png_pixels("title.png") == one.png_pixels("title.png")
            self.assertEqual(same_picture, shown == "1x", window)

    def test_a_missing_2x_set_draws_the_1x_one_said_once(self):
        run = self.title(self.bare, "1536x2048", "2")
        lines = [line for line in run.stderr.splitlines() if "art set" in line]
        self.assertEqual(lines, ["[info] art set: no 2x set at %s-2x (no pack-index.txt): the 1x images are drawn"
                                 % self.bare])
        self.assertNotIn("[warn]", run.stderr)


if __name__ == "__main__":
    at = sys.argv.index("--artpack")
    ARTPACK = sys.argv[at + 1]
    del sys.argv[at:at + 2]
    main()
