"""The runner's list of the game's levels, which scripts and tests ask
instead of counting: the ten levels in order, each with the scene class its
route code leads to."""
from run_script import ScriptTest, game_levels, main

# Route code -> scene class after the loading screen, levels only.
ROUTES = {1: "MakeupView", 2: "GajraView", 3: "HandBackMehndi", 4: "HandDecoration", 5: "HandBackMehndi",
          6: "LegDecoration", 7: "KamarBandh", 8: "DressupView", 9: "MenDressup", 10: "PhotoShoot"}


class Levels(ScriptTest):
    def test_the_runner_lists_every_level_with_its_scene_and_route(self):
        listed = game_levels()
        self.assertEqual([lv["number"] for lv in listed], list(range(1, 11)))
        self.assertEqual({lv["route"]: lv["class"] for lv in listed}, ROUTES)
        self.assertEqual([lv["atlas"] for lv in listed], ["level%d" % n for n in range(1, 11)])
        self.assertTrue(all(lv["label"] for lv in listed))

    def test_each_listed_level_opens_its_scene_from_the_map(self):
        for lv in game_levels():
            with self.subTest(level=lv["number"]):
                d = self.run_script("wait 5\ntap @MS_play-button.png\nwait 6\ntap @Level%d.png\nwait 4\n"
                                    "dump d.json\n" % lv["number"]).dump("d.json")
                self.assertEqual((d["scene"], d.globals["whichLevel"]), (lv["class"], lv["number"]))


if __name__ == "__main__":
    main()
