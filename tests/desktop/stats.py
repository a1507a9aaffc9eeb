"""Per-frame statistics: the --stats file, the dump's render figures and the
on-screen switch."""
import json
import os

from run_script import ScriptTest, asset_root, main

STAT_KEYS = {"frame", "scene", "updateMs", "renderMs", "touchMs", "gapMs", "queuedMs", "draws", "vertices",
             "textures", "textureBytes", "targetBytes", "uploads", "uploadBytes"}


def device_bytes_of(image, width, height, etc1=True):
    """What the pack's format record for `image` makes it take on the device."""
    with open(os.path.join(asset_root(), "pack-index.txt"), encoding="utf-8") as f:
        formats = {r[1]: r[2] for r in (line.rstrip("\n").split("\t") for line in f) if r[0] == "format"}
    kind = formats.get(image, "rgba8888")
    if kind == "etc1" and not etc1:
        kind = "rgb565"
    return width * height * {"etc1": 1, "rgb565": 4, "rgba8888": 8}[kind] // 2


def read_stats(run, name="stats.jsonl"):
    with open(run.path(name), encoding="utf-8") as f:
        return [json.loads(line) for line in f]


class Stats(ScriptTest):
    def test_one_line_a_frame_with_every_figure(self):
        run = self.run_script("wait 1\ndump d.json\n", args=["--stats", "stats.jsonl"])
        lines = read_stats(run)
        self.assertEqual([l["frame"] for l in lines], list(range(1, 61)))
        for line in lines:
            self.assertEqual(set(line), STAT_KEYS)
            self.assertEqual(line["scene"], "LoadingScreen")
            self.assertGreaterEqual(line["updateMs"], 0)
            self.assertGreater(line["renderMs"], 0)
            # The loading screen: its picture, the text and three dots.
            self.assertGreater(line["draws"], 0)
            self.assertGreaterEqual(line["vertices"], 5 * 4)
        d = run.dump("d.json")
        last = lines[-1]
        self.assertEqual(d["render"]["drawCalls"], last["draws"])
        self.assertEqual(d["render"]["vertices"], last["vertices"])
        self.assertEqual(d["render"]["textures"], last["textures"])
        self.assertEqual(d["render"]["textureBytes"], last["textureBytes"])

    def test_the_time_handling_a_tap_counts_in_the_next_frame_alone(self):
        run = self.run_script("wait 6\ntap 384 512\nwait 0.5\n", args=["--stats", "stats.jsonl"])
        lines = read_stats(run)
        touched = [l["frame"] for l in lines if l["touchMs"] > 0]
        self.assertEqual(touched, [361])
        # A frame's gap holds the frame before and the input handled after
        # it, and the time the main thread waited for a processor in it.
        self.assertEqual((lines[0]["gapMs"], lines[0]["queuedMs"]), (0, 0))
        for before, line in zip(lines, lines[1:]):
            self.assertGreaterEqual(line["gapMs"] + 1e-3, before["updateMs"] + before["renderMs"] + line["touchMs"],
                                    "frame %d" % line["frame"])
            self.assertGreaterEqual(line["queuedMs"], 0, "frame %d" % line["frame"])
        # The wait is read a moment before each start, so a frame's may
        # take a little of the next gap; over the run it stays within them.
        self.assertLessEqual(sum(l["queuedMs"] for l in lines), sum(l["gapMs"] for l in lines) + 50)

    def test_texture_bytes_are_the_live_images_pixels(self):
        # The loading picture alone holds what its format takes (768 x 1024:
        # 3 MiB as RGBA, 1.5 as RGB 565, 0.375 as ETC1), with ETC1 and without.
        for etc1, args in ((True, []), (False, ["--no-etc1"])):
            render = self.run_script("wait 0.5\ndump d.json\n", args=args).dump("d.json")["render"]
            self.assertGreaterEqual(render["textureBytes"], device_bytes_of("LoadingScreen.png", 768, 1024, etc1))
            self.assertGreaterEqual(render["textures"], 3)
            self.assertEqual(render["uploads"], 0)

    def test_a_scene_change_shows_its_uploads_and_the_memory_follows(self):
        # Title at t = 5: its images are made when the loading screen hands over.
        run = self.run_script("wait 6\n", args=["--stats", "stats.jsonl"])
        lines = read_stats(run)
        uploads = sum(l["uploads"] for l in lines)
        self.assertGreater(uploads, 0)
        first, last = lines[0], lines[-1]
        self.assertEqual(last["scene"], "MainScreen")
        self.assertNotEqual(first["textureBytes"], last["textureBytes"])

    def test_the_statistics_switch_draws_its_line_over_the_scene(self):
        plain = self.run_script("wait 1\nshot a.png\ndump a.json\n")
        shown = self.run_script("wait 1\nshot b.png\ndump b.json\n", args=["--show-stats"])
        # The label is one more quad (and its shadow) on top of the same scene.
        self.assertGreater(shown.dump("b.json")["render"]["vertices"],
                           plain.dump("a.json")["render"]["vertices"])
        self.assertNotEqual(plain.png_pixels("a.png"), shown.png_pixels("b.png"))

    def test_an_unwritable_statistics_file_stops_the_start(self):
        run = self.run_script("wait 1\n", args=["--stats", "/nonexistent/dir/s.jsonl"],
                              expect_status=2)
        self.assertIn("statistics file", run.stderr)


if __name__ == "__main__":
    main()
