"""Scene changes without a decoding frame: the images of the scene a
loading screen leads to are decoded while it waits, so the frame that makes
the scene (and those after it) uploads no texture; the statistics file
tells."""
import json
import os

from run_script import ScriptTest, asset_root, main, slowdown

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
        # Every frame of ten round trips drawn: long on two cores.
        lines = read_stats(self.run_script(script, args=["--stats", "stats.jsonl"], timeout=slowdown(900)))
        made = scenes_made(lines)
        levels = [scene for _, scene in made[2:] if scene != "LevelScreen"]
        self.assertEqual(len(levels), len(ROUND_TRIPS), [scene for _, scene in made])
        for i, scene in made:
            for line in lines[i:i + 10]:
                self.assertEqual(line["uploads"], 0, "frame %d on the way to %s" % (line["frame"], scene))

# The dress-up's dresses are large pictures: not all of them share the
# pages the scene opens with. Unlocked ones on each item page after the
# first (4, 5, 8 and 10 are behind videos).
DRESS_BUTTON = "DV_Panel_item_2.png"
ITEM_NEXT = (701, 413)
LATER_DRESSES = [(1, 3), (2, 6), (3, 7), (4, 9)]  # (item page, dress)


def later_page_bytes(atlas, images):
    """The bytes of the atlas's later pages that hold these images."""
    with open(os.path.join(asset_root(), "pack-index.txt"), encoding="utf-8") as f:
        records = [line.rstrip("\n").split("\t") for line in f]
    later = {r[1]: int(r[2]) * int(r[3]) * 4 for r in records
             if r[0] == "page" and len(r) >= 7 and r[5] == atlas and r[6] == "later"}
    return sum(later[p] for p in {r[2] for r in records if r[0] == "image" and r[1] in images and r[2] in later})


def frame_of(run, name):
    return run.dump(name)["frames"]


class PreloadWhileChoosing(ScriptTest):
    def test_a_dress_tapped_once_its_panel_page_shows_reads_nothing_on_the_main_thread(self):
        script = level(8) + "tap @%s\nwait 2\n" % DRESS_BUTTON
        page = 0
        for item_page, dress in LATER_DRESSES:
            while page < item_page:
                script += "tap %d %d\nwait 1\n" % ITEM_NEXT
                page += 1
            script += "dump before-%d.json\ntap @DV_panelItem2_%d.png\nwait 1\ndump after-%d.json\n" % (
                dress, dress, dress)
        run = self.run_script(script, args=["--stats", "stats.jsonl"])
        lines = read_stats(run)
        by_frame = {l["frame"]: l for l in lines}
        last = frame_of(run, "before-%d.json" % LATER_DRESSES[-1][1])
        for _, dress in LATER_DRESSES:
            with self.subTest(dress=dress):
                self.assertEqual(run.dump("after-%d.json" % dress).globals["WhichDressTouch"], dress)
                tapped = frame_of(run, "before-%d.json" % dress)
                for f in range(tapped, tapped + 30):
                    self.assertEqual(by_frame[f]["uploads"], 0, "frame %d after dress %d was tapped" % (f, dress))
        # Their pages came all the same, ahead, while the panel's pages showed.
        self.assertGreater(sum(l["uploads"] for l in lines if l["frame"] < last and l["scene"] == "DressupView"), 0)

    def test_each_backdrop_the_photo_shoots_button_shows_is_up_before_the_tap(self):
        script = level(10)
        for n in range(5):  # round to the first again
            script += "dump before-%d.json\ntap 708 512\nwait 1\n" % n
        run = self.run_script(script + "dump d.json\n", args=["--stats", "stats.jsonl"])
        by_frame = {l["frame"]: l for l in read_stats(run)}
        for n in range(5):
            with self.subTest(tap=n):
                # The tap counts in the frame after the dump.
                tapped = frame_of(run, "before-%d.json" % n) + 1
                self.assertEqual(by_frame[tapped]["scene"], "PhotoShoot")
                self.assertEqual(by_frame[tapped]["uploads"], 0, "frame %d, backdrop %d" % (tapped, (n + 1) % 5 + 1))
        self.assertEqual(run.dump("d.json").node(image="PhotoShoot_Bkg1.png")["z"], 0)

    def test_the_hand_ornaments_open_with_the_henna_chosen_before_read_nothing_in_their_first_frames(self):
        script = level(3) + "tap @HM_MehandiThumb3.png\nwait 1.2\nhost back\nwait 5\ntap @Level4.png\nwait 5\n"
        run = self.run_script(script + "dump hand.json\n", args=["--stats", "stats.jsonl"])
        self.assertEqual(run.dump("hand.json").globals["WhichHandMehandiTouch"], 3)
        lines = read_stats(run)
        made = scenes_made(lines)
        self.assertEqual(made[-1][1], "HandDecoration")
        i = made[-1][0]
        for line in lines[i:]:
            self.assertEqual(line["uploads"], 0, "frame %d of the hand ornaments" % line["frame"])

    def test_a_scene_opening_in_a_dress_chosen_earlier_reads_nothing_in_its_first_frames(self):
        script = level(8) + "tap @%s\nwait 2\n" % DRESS_BUTTON
        script += "tap %d %d\nwait 1\n" % ITEM_NEXT * 3
        script += "tap @DV_panelItem2_7.png\nwait 1\nhost back\nwait 5\ntap @Level8.png\nwait 5\ndump back.json\n"
        run = self.run_script(script, args=["--stats", "stats.jsonl"])
        self.assertEqual(run.dump("back.json").globals["WhichDressTouch"], 7)
        lines = read_stats(run)
        made = scenes_made(lines)
        self.assertEqual([scene for _, scene in made][-2:], ["LevelScreen", "DressupView"])
        i = made[-1][0]
        for line in lines[i:i + 10]:
            self.assertEqual(line["uploads"], 0, "frame %d of the dress-up opening again" % line["frame"])

    def test_pages_arriving_while_the_panel_is_paged_come_a_share_a_frame(self):
        # 2 MiB a frame: a quarter of the rows of a 2048 x 2048 page. (That
        # a texture sent in bands looks as one sent whole is a GL test's.)
        share = 2 << 20
        script = level(8) + "tap @%s\nwait 2\n" % DRESS_BUTTON + "tap %d %d\nwait 1\n" % ITEM_NEXT * 4
        run = self.run_script(script + "tap @DV_panelItem2_9.png\nwait 2\ndump d.json\n",
                              args=["--stats", "stats.jsonl"])
        self.assertEqual(run.dump("d.json").globals["WhichDressTouch"], 9)
        lines = [l for l in read_stats(run) if l["scene"] == "DressupView"]
        # The scene's later pages came while the panel showed, none above
        # a share in one frame.
        self.assertGreaterEqual(sum(l["uploadBytes"] for l in lines), later_page_bytes("level8", ["DV_Dress9.png"]))
        for line in lines:
            self.assertLessEqual(line["uploadBytes"], share, "frame %d" % line["frame"])


if __name__ == "__main__":
    main()
