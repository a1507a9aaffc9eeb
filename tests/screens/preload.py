"""Scene changes without a decoding frame: the images of the scene a
loading screen leads to are decoded while it waits, so the frame that makes
the scene (and those after it) uploads no texture; the statistics file
tells."""
import json

from run_script import ScriptTest, main

from journeys import level

EXPECTED = ["MainScreen", "LevelScreen", "GajraView"]


def read_stats(run):
    with open(run.path("stats.jsonl"), encoding="utf-8") as f:
        return [json.loads(line) for line in f]


class Preload(ScriptTest):
    def test_a_scene_after_a_loading_screen_uploads_nothing_in_its_first_frames(self):
        run = self.run_script(level(2), args=["--stats", "stats.jsonl"])
        lines = read_stats(run)
        # The routing step makes the scene and starts the fade: the first
        # "Transition" frame after a loading screen's frames.
        made = [i for i in range(1, len(lines))
                if lines[i - 1]["scene"] == "LoadingScreen" and lines[i]["scene"] == "Transition"]
        arrived = []
        for i in made:
            after = next(l["scene"] for l in lines[i:] if l["scene"] != "Transition")
            arrived.append(after)
            for line in lines[i:i + 10]:
                self.assertEqual(line["uploads"], 0, "frame %d on the way to %s" % (line["frame"], after))
        self.assertEqual(arrived, EXPECTED)
        # The images were uploaded all the same, a few a frame, before.
        self.assertGreater(sum(l["uploads"] for l in lines[:made[-1]]), 5)
        self.assertLessEqual(max(l["uploads"] for l in lines), 3)


if __name__ == "__main__":
    main()
