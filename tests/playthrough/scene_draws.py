"""Every scene draws its frame in a handful of calls: at most 4, or 6 while
particles are on screen; when it opens, and after the player has chosen an
item in each of its panels (the whole game's run)."""
from run_script import ScriptTest, level_numbers, main

import playthrough as pt

MOST_DRAWS = 4
MOST_DRAWS_WITH_PARTICLES = 6

MAP = "wait 5\ntap @MS_play-button.png\nwait 6\n"


def particles_on_screen(node, shown=True):
    shown = shown and node.get("visible", True) and node.get("opacity", 255) > 0
    if node.get("type") == "particles" and shown:
        return True
    return any(particles_on_screen(c, shown) for c in node.get("children", []))


class SceneDraws(ScriptTest):
    def assert_few_draws(self, dump, what):
        limit = MOST_DRAWS_WITH_PARTICLES if particles_on_screen(dump["tree"]) else MOST_DRAWS
        self.assertLessEqual(dump["render"]["drawCalls"], limit, "%s (%s)" % (what, dump["scene"]))

    def test_each_scene_when_it_opens(self):
        script = "wait 5\ndump title.json\ntap @MS_play-button.png\nwait 6\ndump map.json\n"
        script += "".join("tap @Level%d.png\nwait 5\ndump level-%d.json\nhost back\nwait 5\n" % (n, n)
                          for n in level_numbers())
        run = self.run_script(script)
        for name in ["title", "map"] + ["level-%d" % n for n in level_numbers()]:
            with self.subTest(scene=name):
                d = run.dump(name + ".json")
                self.assertNotEqual(d["scene"], "LoadingScreen")
                self.assert_few_draws(d, name)

    def chosen(self, levels):
        run = self.run_script(pt.build(lambda name: ["dump %s.json" % name]))
        for level in levels:
            with self.subTest(level=level):
                d = run.dump("level-%d-done.json" % level)
                self.assertEqual(d["scene"], pt.LEVEL_CLASSES[level])
                self.assert_few_draws(d, "level %d with its items chosen" % level)

    def test_each_level_once_an_item_is_chosen_in_each_panel(self):
        self.chosen(level_numbers())


if __name__ == "__main__":
    main()
