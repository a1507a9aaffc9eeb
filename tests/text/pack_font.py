"""Text without fontconfig, as on Android: the loading screen's label is
drawn from the art pack's Liberation Sans, the font fontconfig finds for
"arial" here, so the frame is the same as with fontconfig; a pack without
its font leaves the label undrawn."""
import os
import shutil
import tempfile

from run_script import ScriptTest, asset_root, main

SCRIPT = "wait 0.5\nshot loading.png\ndump loading.json\n"


class PackFont(ScriptTest):
    def run_without_fontconfig(self, args=()):
        os.environ["TARVELLE_FONTCONFIG"] = "off"
        try:
            return self.run_script(SCRIPT, args=args)
        finally:
            del os.environ["TARVELLE_FONTCONFIG"]

    def test_the_loading_label_is_drawn_the_same_without_fontconfig(self):
        with_fontconfig = self.run_script(SCRIPT)
        without = self.run_without_fontconfig()
        self.assertEqual(without.dump("loading.json")["scene"], "LoadingScreen")
        self.assertEqual(without.warnings(), [])
        self.assertTrue(without.png_pixels("loading.png") == with_fontconfig.png_pixels("loading.png"),
                        "the frames differ")

    def test_a_pack_without_its_font_leaves_the_label_out_with_a_warning(self):
        # The built pack; a copy of it (as links) without fonts/.
        pack = asset_root()
        stripped = tempfile.mkdtemp(prefix="tarvelle-pack-")
        self.addCleanup(shutil.rmtree, stripped, ignore_errors=True)
        for name in os.listdir(pack):
            if name != "fonts":
                os.symlink(os.path.join(pack, name), os.path.join(stripped, name))
        drawn = self.run_without_fontconfig()
        bare = self.run_without_fontconfig(args=["--assets", stripped])
        self.assertTrue(any("no sans font" in w for w in bare.warnings()), bare.describe())
        self.assertFalse(bare.png_pixels("loading.png") == drawn.png_pixels("loading.png"),
                         "the label was drawn without a font")


if __name__ == "__main__":
    main()
