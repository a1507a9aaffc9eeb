"""A scene that shows one of a family as an earlier level left it holds that
one's page and no other of the family: the photo shoot the dress the
dress-up chose, the hand decoration the henna of level 3. The dress-up
holds the worn dress's page and those of the two its panel shows, not all
nine (the whole game's run, at the end of each level)."""
import os
import re

from run_script import ScriptTest, asset_root, main

import playthrough as pt

# scene, its level, the family's pictures, the one the run leaves on her
CARRIED = [
    ("PhotoShoot", 10, r"DV_Dress(\d+)\.png", pt.EXPECTED_LOOK["WhichDressTouch"]),
    ("HandDecoration", 4, r"HM_RedMehndi_(\d+)\.png", pt.HAND_HENNA),
]


def pages_of(pattern):
    """Each atlas page holding pictures of the family, with their numbers."""
    pages = {}
    with open(os.path.join(asset_root(), "pack-index.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "image" and fields[2] != "-":
                m = re.fullmatch(pattern, fields[1])
                if m:
                    pages.setdefault(fields[2], set()).add(int(m.group(1)))
    return pages


class CarriedLook(ScriptTest):
    def test_only_the_shown_ones_page_is_held(self):
        run = self.run_script(pt.build(lambda name: ["dump %s.json" % name]))
        for scene, level, pattern, shown in CARRIED:
            with self.subTest(scene=scene):
                d = run.dump("level-%d-done.json" % level)
                self.assertEqual(d["scene"], scene)
                live = {name for name, _ in d["render"]["live"]}
                held = {page: numbers for page, numbers in pages_of(pattern).items() if page in live}
                self.assertEqual(len(held), 1, held)
                self.assertEqual(list(held.values())[0], {shown})

    def test_the_dress_up_holds_the_worn_dress_and_those_shown(self):
        run = self.run_script(pt.build(lambda name: ["dump %s.json" % name]))
        d = run.dump("level-8-done.json")
        self.assertEqual(d["scene"], "DressupView")
        live = {name for name, _ in d["render"]["live"]}
        held = {page: numbers for page, numbers in pages_of(r"DV_Dress(\d+)\.png").items() if page in live}
        self.assertLessEqual(len(held), 3, held)
        self.assertIn({pt.EXPECTED_LOOK["WhichDressTouch"]}, held.values())


if __name__ == "__main__":
    main()
