"""The shipped pack (what a player downloads) holds only what the game
reads: the whole game plays from it with the same pictures and the same
node tree as from the development pack it was made from."""
import os

from run_script import ScriptTest, asset_root, main

import playthrough as pt


def moments(name):
    return ["dump %s.json" % name, "shot %s.png" % name]


def shipped_root():
    return os.environ.get("TARVELLE_SHIPPED_ASSETS") or asset_root() + "-shipped"


def index_records(root):
    with open(os.path.join(root, "pack-index.txt"), encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


class ShippedPack(ScriptTest):
    def test_it_keeps_the_pages_and_the_images_no_page_holds_and_nothing_else(self):
        root = shipped_root()
        images, page_file = {}, {}
        for r in index_records(root):
            if r[0] == "image":
                images.setdefault(r[1], []).append(r[2])
            elif r[0] == "page":
                page_file[r[1]] = r[7] if len(r) == 8 else r[1]  # a page may share another's file
        on_pages_only = {n for n, pages in images.items() if "-" not in pages}
        files = set(os.listdir(root))
        # A particle file may name its image: that one stays beside it.
        particle_texts = [open(os.path.join(root, n), encoding="utf-8").read()
                          for n in files if n.endswith(".plist")]
        named = {n for n in on_pages_only if any(n in t for t in particle_texts)}
        self.assertNotIn("contact-sheet.png", files)
        self.assertEqual(files & (on_pages_only - named), set(),
                         "images a page holds are left in the development pack")
        for name, pages in images.items():
            for page in pages:
                self.assertTrue(os.path.isfile(os.path.join(root, name if page == "-" else page_file[page])),
                                "%s: %s is missing" % (name, page))
        # An ETC1 background's blocks, beside the PNG a GL without ETC1 takes.
        for r in index_records(root):
            if r[0] == "format" and r[2] == "etc1":
                self.assertTrue(os.path.isfile(os.path.join(root, r[3])), "%s: %s is missing" % (r[1], r[3]))

    def test_the_whole_game_plays_from_it_as_from_the_development_pack(self):
        script = pt.build(moments)
        dev = self.run_script(script)
        shipped = self.run_script(script, args=["--assets", shipped_root()])
        names = sorted(n[:-4] for n in os.listdir(dev.workdir) if n.endswith(".png"))
        self.assertGreater(len(names), 20)
        for name in names:
            self.assertEqual(dev.dump(name + ".json")["tree"], shipped.dump(name + ".json")["tree"], name)
            self.assertTrue(dev.png_pixels(name + ".png") == shipped.png_pixels(name + ".png"),
                            "%s: the pictures differ" % name)


if __name__ == "__main__":
    main()
