"""The whole game as a player meets it, from a fresh data directory: the
title, the map, levels 1 to 10 through their next buttons, each completed
where it can be, the photo shoot's photo, and the map again; then a second
launch on the same data, which keeps what was unlocked."""
import os

from run_script import ScriptTest, level_numbers, main, walk

import playthrough as pt

MAGENTA = (255, 0, 255)


def moments(name):
    return ["dump %s.json" % name, "shot %s.png" % name]


def scene_layer(d):
    return [n for n in d["tree"]["children"] if n.get("class") == d["scene"]][0]


def magenta_pixels(run, name):
    w, h, rows = run.png_pixels(name)
    count = 0
    for row in rows[::2]:
        for x in range(0, w * 4, 8):
            if tuple(row[x:x + 3]) == MAGENTA:
                count += 1
    return count


def image_of(node):
    return node.get("image") if node["visible"] else None


class WholeGame(ScriptTest):
    def test_a_player_goes_from_the_first_launch_to_the_photo_shoot(self):
        # The run plays every level the game has, in the game's order.
        self.assertEqual(sorted(pt.PLAYS), level_numbers())
        run = self.run_script(pt.build(moments))

        # Each next button leads to the next level, with its class and number.
        for level in level_numbers():
            d = run.dump("level-%d.json" % level)
            self.assertEqual((d["scene"], d.globals["whichLevel"]), (pt.LEVEL_CLASSES[level], level),
                             "level %d" % level)
            self.assertEqual(d["stack"], [pt.LEVEL_CLASSES[level]])

        # The levels with a completion signal gave it once.
        for level in (1, 2, 3, 4, 5, 6, 7, 8):
            d = run.dump("level-%d-done.json" % level)
            since = run.dump("level-%d.json" % level)["time"]
            done = [e for e in d.events(type="sound", file="ViewDone.mp3") if e["t"] >= since]
            self.assertEqual(len(done), 1, "level %d celebrates once" % level)
        groom_done, since = run.dump("level-9-done.json"), run.dump("level-9.json")["time"]
        self.assertEqual([e for e in groom_done.events(type="sound", file="ViewDone.mp3") if e["t"] >= since],
                         [], "the groom's level has no completion signal")

        # Every makeup category was used and one item unlocked by a video.
        makeup = run.dump("level-1-done.json")
        self.assertIs(makeup.store["MakeupView_5"], False)
        self.assertIs(makeup.store["MakeupView_1"], True)

        # The photo shoot shows the bride as made up and dressed on the way.
        photo = run.dump("level-10.json")
        look = photo.globals
        for name, value in pt.EXPECTED_LOOK.items():
            self.assertEqual(look[name], value, name)
        self.assertEqual(look["WhichKamarBandhTouch"][1:4], [1, 1, 1])
        self.assertEqual(look["WhichHandDecorationTouch"][0:4], [1, 1, 1, 1])
        self.assertEqual(look["WhichMenDressTouch"][1:4], [pt.GROOM[1], pt.GROOM[2], pt.GROOM[3]])
        bride, groom = [n for n in scene_layer(photo)["children"] if n["type"] == "layer"]
        self.assertEqual((bride["x"], bride["y"], groom["x"], groom["y"]), (90, -50, -120, 50))
        shown = {image_of(n) for n in walk(bride)} - {None}
        for picture in ("MV_Hair1.png", "MV_Tikka2.png", "MV_Bindi2.png", "MV_EyeballUsed2.png",
                        "MV_Blush2.png", "MV_Lips2.png", "MV_EyeLash2.png", "MV_EyeShadow2.png",
                        "MV_Earing3.png", "MV_Necklace3.png", "DV_Dress2.png", "KB_kamarbandh.png"):
            self.assertIn(picture, shown)
        belt = [n for n in walk(bride) if n.get("image", "").startswith("KB_Panel")]
        self.assertEqual(sorted((n["image"], n["opacity"]) for n in belt),
                         [("KB_Panel%d_UI1.png" % p, 255) for p in (1, 2, 3)])
        hands = [n for n in walk(bride) if n.get("image", "").startswith("HD_Panel")]
        self.assertEqual({n["opacity"] for n in hands}, {0}, "no hand ornament in the photo shoot")
        worn = {n["image"] for n in groom["children"] if n["visible"]}
        self.assertEqual(worn, {"MD_Face2.png", "MDV_Panel1_UI3.png", "MDV_Panel2_UI2.png", "MDV_Panel3_UI3.png"})

        # The backdrop changed, both figures were mirrored, the photo is kept.
        taken = run.dump("photo-taken.json")
        layer = scene_layer(taken)
        self.assertEqual(layer["children"][0]["image"], "PhotoShoot_Bkg2.png")
        self.assertEqual([(n["tag"], n["scaleX"]) for n in layer["children"] if n["type"] == "layer"],
                         [(1, -1), (1, -1)])
        photos = os.path.join(run.data_dir, "photos")
        self.assertEqual([e["path"] for e in taken.events(type="saved", what="photo")],
                         [os.path.join(photos, "photo-0001.png")])
        self.assertEqual(run.png_size(os.path.join(photos, "photo-0001.png")), (768, 1024))

        # The menu leads back to the map.
        end = run.dump("end.json")
        self.assertEqual(end["scene"], "LevelScreen")

        # A second launch on the same data keeps every unlock.
        again = self.run_script(LEVEL_1_AGAIN, data=run.data_dir)
        d = again.dump("again.json")
        for _, key in pt.UNLOCKS:
            self.assertIs(d.store[key], False, key)
        self.assertIs(d.store["MakeupView_1"], True, "what was not unlocked stays locked")
        overlay = [k for n in d.nodes(image="MV_panelItem_2_1.png") for k in n["children"]
                   if k.get("image") == "VideoLock.png"]
        self.assertEqual([o["visible"] for o in overlay], [False])
        self.assertEqual(d["stack"], ["MakeupView"])
        self.assertEqual(d.globals["WhichTikkaTouch"], 1, "the unlocked tikka goes on at once")
        self.assertEqual([e for e in d.events(type="scene") if e["to"] == "LoadingVideo"], [])

        # Nothing missing on the way: no placeholder picture, no warning.
        for level in level_numbers():
            self.assertEqual(magenta_pixels(run, "level-%d.png" % level), 0, "placeholder on level %d" % level)
        self.assertEqual(run.warnings(), [])


# Level 1 from the map, the tikka category, and its first item (unlocked
# in the first run).
LEVEL_1_AGAIN = """
wait 5
tap @MS_play-button.png
wait 6
tap @Level1.png
wait 6
tap @MV_panel_tools_2.png
wait 1.2
tap @MV_panelItem_2_1.png
wait 1
dump again.json
"""


if __name__ == "__main__":
    main()
