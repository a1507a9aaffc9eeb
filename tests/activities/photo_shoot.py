"""The photo shoot as the player meets it: the couple as built, the five
backdrops, mirroring each figure by a tap on it, and the camera, which
keeps every photo as a numbered file beside the game's data."""
import json
import os

from run_script import ScriptTest, main, window_args

from levels import child, created_at, events_after, lines, scene_layer, taps, to_level

BACKDROP_BUTTON = {"portrait": (708, 512), "landscape": (964, 384)}
# Design points on each figure's area as built: the bride's lower body
# stands at (374, 571) in her layer at (90, -50), the groom's legs at
# (349, 439) in his layer at (-120, 50).
ON_BRIDE, ON_GROOM = (464, 521), (229, 489)
# Mirrored about the design centre line, the bride's area lies from x 409
# to 559 (portrait): these points are on her only before or only after.
BRIDE_BEFORE_ONLY, BRIDE_AFTER_ONLY = (395, 521), (550, 521)
# The same for the groom: his area lies from x 224 to 374 once mirrored.
GROOM_AFTER_ONLY = (360, 489)
# Landscape, groom mirrored: his area (x 480..630) overlaps hers (389..539).
ON_BOTH_LANDSCAPE = (510, 500)


def at(node):
    return (node["x"], node["y"])


def figure_layers(dump):
    """(bride's body layer, groom layer), in the order they were added."""
    layers = [n for n in scene_layer(dump)["children"] if n["type"] == "layer"]
    self_check = [n["x"] for n in layers]
    assert self_check == [90, -120], self_check
    return layers[0], layers[1]


def facing(dump):
    bride, groom = figure_layers(dump)
    return {"bride": (bride["tag"], bride["scaleX"]), "groom": (groom["tag"], groom["scaleX"])}


AS_BUILT, MIRRORED = (-1, 1), (1, -1)


def backdrop(dump):
    return scene_layer(dump)["children"][0]


def photos(run):
    folder = os.path.join(run.data_dir, "photos")
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


class PhotoShoot(ScriptTest):
    def test_the_couple_on_the_first_backdrop(self):
        d = self.run_script(to_level(10) + lines("dump d.json")).dump("d.json")
        self.assertEqual(d["scene"], "PhotoShoot")
        self.assertEqual(d.globals["whichLevel"], 10)
        layer = scene_layer(d)
        bg = backdrop(d)
        self.assertEqual((bg["image"], at(bg), bg["z"]), ("PhotoShoot_Bkg1.png", (384, 512), 0))
        self.assertEqual([c["image"] for c in bg["children"]], ["PhotoShoot_Bkg1.png"] * 2)
        bride, groom = figure_layers(d)
        self.assertEqual([(at(n), n["z"], n["tag"]) for n in (bride, groom)],
                         [((90, -50), 0, -1), ((-120, 50), 0, -1)])
        worn = {n["image"]: (at(n), n["z"], n["visible"]) for n in groom["children"]}
        self.assertEqual(worn, {"MD_Face1.png": ((345, 849), 2, True),
                                "MDV_Panel1_UI1.png": ((348, 915), 3, False),
                                "MDV_Panel2_UI1.png": ((352, 671), 3, False),
                                "MDV_Panel3_UI1.png": ((349, 439), 1, True)})
        button = [n for n in layer["children"] if n.get("image") == "PhotoShoot Next.png"]
        self.assertEqual([(at(b), b["z"]) for b in button], [((708, 512), 0)])
        order = [n.get("image") or n["type"] for n in layer["children"] if n["z"] == 0]
        self.assertEqual(order[-1], "PhotoShoot Next.png", "the backdrop button is drawn over the figures")
        self.assertEqual(d.nodes(image="setting_next.png"), [])
        self.assertEqual(d.nodes(image="VideoLock.png"), [])
        self.assertEqual([k for k in d.store if k.startswith("PhotoShoot")], [])

    def test_the_backdrops_cycle_and_a_tap_during_the_pulse_changes_nothing(self):
        x, y = BACKDROP_BUTTON["portrait"]
        steps = []
        for i in range(5):
            steps += ["tap %d %d" % (x, y), "wait 0.1", "dump tap%d.json" % i, "wait 0.4"]
        steps += ["tap %d %d" % (x, y), "wait 0.2", "tap %d %d" % (x, y), "dump pulse.json", "wait 0.5",
                  "dump d.json"]
        run = self.run_script(to_level(10) + lines(*steps))
        shown = []
        for i in range(5):
            d = run.dump("tap%d.json" % i)
            bg = backdrop(d)
            shown.append(int(bg["image"][len("PhotoShoot_Bkg"):-4]))
            self.assertEqual({c["image"] for c in bg["children"]}, {bg["image"]})
        self.assertEqual(shown, [2, 3, 4, 5, 1])
        d = run.dump("d.json")
        created = created_at(d, "PhotoShoot")
        sounds = [e["file"] for e in events_after(d, created, type="sound")]
        self.assertEqual(sounds, ["TapItem.mp3", "ViewDone.mp3"] * 6, "the tap during the pulse is silent")
        self.assertEqual(len(d.nodes(plist="PhaseCompleteParticle.plist")), 6)
        self.assertEqual(backdrop(run.dump("pulse.json"))["image"], "PhotoShoot_Bkg2.png")
        self.assertEqual(facing(d), {"bride": AS_BUILT, "groom": AS_BUILT})

    def test_a_tap_on_a_figure_mirrors_it_and_a_second_gives_its_facing_back(self):
        script = to_level(10) + lines(
            "tap %d %d" % ON_GROOM, "dump groom.json",
            "tap %d %d" % ON_BRIDE, "dump both.json",
            "tap %d %d" % BRIDE_BEFORE_ONLY, "dump missed.json",
            "tap %d %d" % BRIDE_AFTER_ONLY, "dump bride_back.json",
            "tap %d %d" % GROOM_AFTER_ONLY, "dump groom_back.json",
            "tap %d %d" % GROOM_AFTER_ONLY, "dump d.json")
        run = self.run_script(script)
        expected = [("groom.json", MIRRORED, AS_BUILT), ("both.json", MIRRORED, MIRRORED),
                    ("missed.json", MIRRORED, MIRRORED), ("bride_back.json", MIRRORED, AS_BUILT)]
        for name, groom, bride in expected:
            self.assertEqual(facing(run.dump(name)), {"groom": groom, "bride": bride}, name)
        # The mirrored groom's area followed him to where he stands now.
        self.assertEqual(facing(run.dump("groom_back.json")), {"groom": AS_BUILT, "bride": AS_BUILT})
        d = run.dump("d.json")
        self.assertEqual(facing(d), {"groom": AS_BUILT, "bride": AS_BUILT})
        created = created_at(d, "PhotoShoot")
        self.assertEqual([e["file"] for e in events_after(d, created, type="sound")], ["TapItem.mp3"] * 4)

        # A tap on both (landscape, groom mirrored): the groom, then the bride.
        # Level 10's map button lies above a landscape screen: on from level 7.
        script = (to_level(10, via=7) + lines("tap %d %d" % ON_GROOM, "dump one.json", "wait 0.1", "tap %d %d" % ON_BOTH_LANDSCAPE,
                                       "dump both.json", "tap %d %d" % ON_BOTH_LANDSCAPE, "dump again.json"))
        run = self.run_script(script, args=window_args("1024x768"))
        one, both, again = run.dump("one.json"), run.dump("both.json"), run.dump("again.json")
        self.assertEqual(facing(one), {"groom": MIRRORED, "bride": AS_BUILT})
        self.assertEqual(facing(both), {"groom": AS_BUILT, "bride": MIRRORED})
        self.assertEqual(len(events_after(both, one["time"] + 1e-6, type="sound")), 2, "two item sounds")
        # Now neither area holds the point: the bride moved away and so did he.
        self.assertEqual(facing(again), facing(both))

    def test_the_camera_holds_touches_for_a_second(self):
        script = to_level(10) + lines("tap @Setting_Camera.png", "wait 0.3", "tap %d %d" % ON_BRIDE,
                                      "tap %d %d" % BACKDROP_BUTTON["portrait"], "wait 0.8", "dump held.json",
                                      "tap %d %d" % ON_BRIDE, "dump free.json")
        run = self.run_script(script)
        held, free = run.dump("held.json"), run.dump("free.json")
        self.assertEqual(facing(held)["bride"], AS_BUILT)
        self.assertEqual(backdrop(held)["image"], "PhotoShoot_Bkg1.png")
        self.assertEqual(facing(free)["bride"], MIRRORED)

    def test_each_photo_is_kept_under_the_next_number(self):
        script = to_level(10) + lines("shot before.png", "tap @Setting_Camera.png", "wait 0.3",
                                      "dump flashing.json", "wait 0.3", "dump first.json", "wait 0.6",
                                      "tap @Setting_Camera.png", "wait 0.6", "dump second.json")
        run = self.run_script(script)
        flashing, first, second = run.dump("flashing.json"), run.dump("first.json"), run.dump("second.json")
        folder = os.path.join(run.data_dir, "photos")
        self.assertEqual(flashing.events(type="saved"), [], "written once the flash is over")
        saved = first.events(type="saved")
        self.assertEqual([(e["what"], e["path"]) for e in saved], [("photo", os.path.join(folder, "photo-0001.png"))])
        self.assertEqual([e["path"] for e in second.events(type="saved")],
                         [os.path.join(folder, "photo-0001.png"), os.path.join(folder, "photo-0002.png")])
        self.assertEqual(photos(run), ["photo-0001.png", "photo-0002.png"])
        self.assertEqual([w for w in run.warnings() if "photo:" in w], [])

        # The photo is the scene of the moment before the flash, without the
        # buttons: the screen's own picture, but where the menu, the camera
        # and the backdrop button stood.
        w, h, photo = run.png_pixels(os.path.join(folder, "photo-0001.png"))
        _, _, screen = run.png_pixels("before.png")
        self.assertEqual((w, h), (768, 1024))

        def px(rows, x, y):  # design point, y up
            row = rows[1024 - 1 - y]
            return tuple(row[4 * x:4 * x + 4])
        for x, y in ((60, 964), (60, 864), BACKDROP_BUTTON["portrait"]):
            self.assertNotEqual(px(photo, x, y), px(screen, x, y), (x, y))
        for x, y in (ON_BRIDE, ON_GROOM):
            self.assertEqual(px(photo, x, y)[:3], px(screen, x, y)[:3], (x, y))
        self.assertGreater(len({px(photo, x, y) for x in range(0, 768, 32) for y in range(0, 1024, 32)}), 2,
                           "not the white of the flash")

    def test_the_photos_target_is_held_only_from_the_press_to_its_read_back(self):
        # 768 x 1024 RGBA, counted apart from the textures, from the press
        # until the flash's first step (0.1 s) reads the photo back.
        run = self.run_script(to_level(10) + lines("wait 1", "tap @Setting_Camera.png", "wait 1"),
                              args=["--stats", "stats.jsonl"])
        with open(run.path("stats.jsonl"), encoding="utf-8") as f:
            stats = [json.loads(line) for line in f]
        held = [line["frame"] for line in stats if line["targetBytes"] == 768 * 1024 * 4]
        self.assertEqual({line["targetBytes"] for line in stats} - {0, 768 * 1024 * 4}, set())
        self.assertTrue(5 <= len(held) <= 8, held)
        self.assertEqual(held, list(range(held[0], held[0] + len(held))))
        self.assertEqual(stats[-1]["targetBytes"], 0)
        self.assertEqual(photos(run), ["photo-0001.png"])

    def test_a_photo_whose_pixels_went_with_the_gl_context_is_not_saved(self):
        # The context is lost between the press and the read-back, after the
        # flash's first step: that photo is gone (a transparent one would
        # pass for it); the next press works again.
        script = to_level(10) + lines("tap @Setting_Camera.png", "wait 0.05", "context lost", "wait 1.2",
                                      "tap @Setting_Camera.png", "wait 0.6", "dump after.json")
        run = self.run_script(script)
        lost = [w for w in run.warnings() if "photo:" in w]
        self.assertEqual(len(lost), 1, run.warnings())
        self.assertIn("context was lost", lost[0])
        self.assertEqual(photos(run), ["photo-0001.png"])
        _, _, rows = run.png_pixels(os.path.join(run.data_dir, "photos", "photo-0001.png"))
        self.assertEqual(min(min(row[3::4]) for row in rows), 255, "the second photo is drawn, not transparent")

    def test_on_a_tall_phone_the_photo_has_the_screens_proportions(self):
        # 1080 x 1920: the photo is 768 wide and 1365 tall, the screen's own
        # picture at 768 / 1080 of its size, not squeezed into 768 x 1024.
        run = self.run_script(to_level(10) + lines("shot before.png", "tap @Setting_Camera.png", "wait 0.6"),
                              args=window_args("1080x1920"))
        w, h, photo = run.png_pixels(os.path.join(run.data_dir, "photos", "photo-0001.png"))
        self.assertEqual((w, h), (768, 1365))
        sw, sh, screen = run.png_pixels("before.png")
        self.assertEqual((sw, sh), (1080, 1920))
        k = 1080 / 768
        differ = []
        for x in range(16, 768, 48):
            for y in range(16, 1365, 48):
                p = photo[y][4 * x:4 * x + 3]
                q = screen[round(y * k)][4 * round(x * k):4 * round(x * k) + 3]
                if max(abs(a - b) for a, b in zip(p, q)) > 48:
                    differ.append((x, y))
        # Where the buttons stood and along the edges of shapes the two differ.
        self.assertLess(len(differ), 0.06 * (768 // 48) * (1365 // 48), differ)

    def test_the_newest_fifty_photos_are_kept(self):
        first = self.run_script("wait 0.1\n")
        folder = os.path.join(first.data_dir, "photos")
        os.makedirs(folder)
        for n in range(3, 53):  # 50 photos, 3 to 52, and one that is no photo of ours
            with open(os.path.join(folder, "photo-%04d.png" % n), "wb") as f:
                f.write(b"an earlier photo")
        with open(os.path.join(folder, "holiday.png"), "wb") as f:
            f.write(b"not ours")
        run = self.run_script(to_level(10) + lines("tap @Setting_Camera.png", "wait 0.6", "wait 0.6",
                                                   "tap @Setting_Camera.png", "wait 0.6"), data=first.data_dir)
        self.assertEqual(photos(run), sorted(["holiday.png"] + ["photo-%04d.png" % n for n in range(5, 55)]))
        self.assertEqual([w for w in run.warnings() if "photo:" in w], [])

    def test_numbers_go_on_past_nine_digits_without_taking_one_twice(self):
        first = self.run_script("wait 0.1\n")
        folder = os.path.join(first.data_dir, "photos")
        os.makedirs(folder)
        with open(os.path.join(folder, "photo-999999999.png"), "wb") as f:
            f.write(b"an earlier photo")
        run = self.run_script(to_level(10) + lines("tap @Setting_Camera.png", "wait 1.2", "tap @Setting_Camera.png",
                                                   "wait 0.6", "dump d.json"), data=first.data_dir)
        self.assertEqual([os.path.basename(e["path"]) for e in run.dump("d.json").events(type="saved")],
                         ["photo-1000000000.png", "photo-1000000001.png"])

    def test_numbers_go_on_from_the_highest_photo_there(self):
        first = self.run_script("wait 0.1\n")
        folder = os.path.join(first.data_dir, "photos")
        os.makedirs(folder)
        for name in ("photo-0003.png", "photo-0007.png", "holiday.png", "photo-x.png"):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"not a photo of ours")
        run = self.run_script(to_level(10) + lines("tap @Setting_Camera.png", "wait 0.6", "dump d.json"),
                              data=first.data_dir)
        self.assertEqual([e["path"] for e in run.dump("d.json").events(type="saved")],
                         [os.path.join(folder, "photo-0008.png")])
        self.assertEqual(sorted(os.listdir(folder)), ["holiday.png", "photo-0003.png", "photo-0007.png",
                                                      "photo-0008.png", "photo-x.png"])
        with open(os.path.join(folder, "photo-0007.png"), "rb") as f:
            self.assertEqual(f.read(), b"not a photo of ours")

    def test_a_photo_that_cannot_be_written_is_one_warning_and_nothing_else(self):
        first = self.run_script("wait 0.1\n")
        with open(os.path.join(first.data_dir, "photos"), "w") as f:
            f.write("a file where the folder would be")
        script = to_level(10) + lines("tap @Setting_Camera.png", "wait 0.6", "dump d.json", "wait 0.5",
                                      "tap %d %d" % ON_BRIDE, "dump after.json")
        before_warnings = set(self.run_script(to_level(10), data=first.data_dir).warnings())
        run = self.run_script(script, data=first.data_dir)
        d, after = run.dump("d.json"), run.dump("after.json")
        new = [w for w in run.warnings() if w not in before_warnings]
        self.assertEqual(len(new), 1, new)
        self.assertIn("photos", new[0])
        self.assertEqual(d.events(type="saved"), [])
        created = created_at(d, "PhotoShoot")
        self.assertEqual([e["file"] for e in events_after(d, created, type="sound")],
                         ["TapButton.mp3", "camera.mp3"])
        self.assertEqual(d.nodes(type="colorLayer"), [], "the flash ran its course")
        self.assertEqual(facing(after)["bride"], MIRRORED, "the game goes on")
        with open(os.path.join(first.data_dir, "photos")) as f:
            self.assertEqual(f.read(), "a file where the folder would be")


if __name__ == "__main__":
    main()
