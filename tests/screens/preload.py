"""Scene changes without a decoding frame: the images of the scene a
loading screen leads to are decoded while it waits, so the frame that makes
the scene (and those after it) uploads no texture; the statistics file
tells."""
import json

from run_script import ScriptTest, main

from journeys import MAP, level

EXPECTED = ["MainScreen", "LevelScreen", "GajraView"]


# Every level from the map and back through the host's back key, then the
# largest ones again: their images no longer all fit in what is kept of a
# scene once it is left.
ROUND_TRIPS = list(range(1, 11)) + [1, 8, 10]


def read_stats(run):
    with open(run.path("stats.jsonl"), encoding="utf-8") as f:
        return [json.loads(line) for line in f]


def scenes_made(lines):
    """(index of the frame that made it, scene) for each scene a loading
    screen led to."""
    made = []
    for i in range(1, len(lines)):
        if lines[i - 1]["scene"] == "LoadingScreen" and lines[i]["scene"] == "Transition":
            made.append((i, next(l["scene"] for l in lines[i:] if l["scene"] != "Transition")))
    return made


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


    def test_every_level_and_the_map_after_it_upload_nothing_in_their_first_frames(self):
        script = MAP + "".join("tap @Level%d.png\nwait 5\nhost back\nwait 5\n" % n for n in ROUND_TRIPS)
        lines = read_stats(self.run_script(script, args=["--stats", "stats.jsonl"]))
        made = scenes_made(lines)
        levels = [scene for _, scene in made[2:] if scene != "LevelScreen"]
        self.assertEqual(len(levels), len(ROUND_TRIPS), [scene for _, scene in made])
        for i, scene in made:
            for line in lines[i:i + 10]:
                self.assertEqual(line["uploads"], 0, "frame %d on the way to %s" % (line["frame"], scene))


if __name__ == "__main__":
    main()
