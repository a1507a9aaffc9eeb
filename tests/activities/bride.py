"""The bride between her two levels: what the player chose in one is worn in
the other on the next visit, and an item unlocked in one is unlocked in both."""
from run_script import ScriptTest, main

from chooser import DRESSUP, MAKEUP, Player, body_layer, hair_back, overlays, worn
from levels import lines, scene_layer, to_level


def via_map(level):
    """Menu to the level map, then the level's button; ends with the level
    running and taking touches."""
    return lines("tap @setting_Menu.png", "wait 7", "tap @Level%d.png" % level, "wait 7")


def head(dump):
    """The full-length figure's head layer."""
    return [n for n in body_layer(dump)["children"] if n["type"] == "layer"][0]


class BrideBetweenLevels(ScriptTest):
    def test_hair_4_then_10_and_its_back_are_kept_into_the_next_visit_of_either_level(self):
        p = Player(MAKEUP)
        # Hair 4 is behind a video on a fresh install.
        script = (to_level(1) + p.unlock(1, 4) + p.tap_item(4) + lines("dump four.json") + p.choose(1, 10)
                  + lines("dump ten.json") + via_map(8) + lines("dump dressup.json")
                  + via_map(1) + lines("dump makeup.json"))
        run = self.run_script(script)
        four, ten, dressup, makeup = (run.dump(n) for n in ("four.json", "ten.json", "dressup.json", "makeup.json"))
        self.assertEqual((worn(four, "MV_Hair"), hair_back(four)), ("MV_Hair4.png", "MV_HairBack4.png"))
        self.assertEqual((worn(ten, "MV_Hair"), hair_back(ten)), ("MV_Hair10.png", None))
        for d, scene in ((dressup, "DressupView"), (makeup, "MakeupView")):
            self.assertEqual(d["scene"], scene)
            self.assertEqual(d.globals["WhichHairTouch"], 10)
            self.assertEqual((worn(d, "MV_Hair"), hair_back(d)), ("MV_Hair10.png", None), scene)
        # The full-length hair sits in the small head; its back in the body.
        self.assertIn("MV_Hair10.png", [n.get("image") for n in head(dressup)["children"]])
        # The new visit starts afresh: panel out, first bar page.
        panel = [n for n in scene_layer(makeup)["children"] if n["type"] == "layer" and n["z"] == 5][0]
        self.assertEqual(panel["x"], 1300)

    def test_jewellery_chosen_in_either_level_is_worn_in_the_other(self):
        makeup, dressup = Player(MAKEUP), Player(DRESSUP)
        script = (to_level(1) + makeup.choose(10, 3) + makeup.choose(9, 5) + via_map(8) + lines("dump in8.json")
                  + dressup.choose(5, 7) + dressup.choose(3, 2) + via_map(1) + lines("dump in1.json"))
        run = self.run_script(script)
        in8, in1 = run.dump("in8.json"), run.dump("in1.json")
        self.assertEqual((worn(in8, "MV_Necklace"), worn(in8, "MV_Earing")), ("MV_Necklace3.png", "MV_Earing5.png"))
        head_pictures = [n.get("image") for n in head(in8)["children"]]
        self.assertIn("MV_Necklace3.png", head_pictures)
        self.assertIn("MV_Earing5.png", head_pictures)
        self.assertEqual([in1.globals[g] for g in ("WhichNecklaceTouch", "WhichEaringTouch", "WhichTikkaTouch")],
                         [7, 5, 2])
        self.assertEqual([worn(in1, p) for p in ("MV_Necklace", "MV_Earing", "MV_Tikka")],
                         ["MV_Necklace7.png", "MV_Earing5.png", "MV_Tikka2.png"])

    def test_a_hair_item_unlocked_in_either_level_is_unlocked_in_both(self):
        makeup, dressup = Player(MAKEUP), Player(DRESSUP)
        script = (to_level(8) + dressup.unlock(1, 4) + via_map(1) + lines("dump in1.json")
                  + makeup.choose(1, 4) + lines("dump worn.json") + makeup.unlock(1, 6)
                  + via_map(8) + lines("dump in8.json"))
        run = self.run_script(script)
        in1, worn_d, in8 = run.dump("in1.json"), run.dump("worn.json"), run.dump("in8.json")
        self.assertIs(in1.store["MakeupView_1"], False)
        self.assertEqual(overlays(in1, MAKEUP, 1), [6, 7, 9])
        self.assertEqual(worn_d["stack"], ["MakeupView"])
        self.assertEqual(worn(worn_d, "MV_Hair"), "MV_Hair4.png")
        self.assertIs(in8.store["MakeupView_2"], False)
        self.assertEqual(overlays(in8, DRESSUP, 1), [7, 9])
        self.assertEqual((worn(in8, "MV_Hair"), hair_back(in8)), ("MV_Hair4.png", "MV_HairBack4.png"))


if __name__ == "__main__":
    main()
