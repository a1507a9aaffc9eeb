"""The groom's level as the player meets it: the groom as built and as the
look state dresses him again, the strip and the three-item pages, the face
that goes with a head garment, the locks and the one trail for quick
choices."""
from run_script import ScriptTest, main

from levels import created_at, events_after, lines, scene_layer, taps, to_level

# Portrait design units. The strip's category buttons, the item panel's
# three spots (items 1, 4, 7, 10 / 2, 5, 8 / 3, 6, 9) and its arrows.
BUTTONS = {1: (71, 700), 2: (71, 548), 3: (71, 360)}
SPOTS = [(693, 692), (693, 512), (693, 322)]
NEXT_ARROW, PREV_ARROW = (693, 198), (693, 825)
# Category: garment position on the groom, z-order, display scale in the panel.
GARMENTS = {1: ((348, 915), 3, 0.8), 2: ((352, 671), 3, 0.8), 3: ((349, 439), 1, 0.23)}
LOCKS = {(1, 2): 1, (1, 4): 2, (1, 8): 3, (2, 1): 4, (2, 4): 5, (2, 7): 6, (2, 10): 7,
         (3, 2): 8, (3, 4): 9, (3, 8): 10}


def at(node):
    return (node["x"], node["y"])


def spot(item):
    return SPOTS[(item - 1) % 3]


def open_category(c):
    """Taps a category button and waits for the panel's slide and grow."""
    return lines("tap %d %d" % BUTTONS[c], "wait 1.2")


def choose(item, wait=0.5):
    return lines("tap %d %d" % spot(item), "wait %g" % wait)


def next_page():
    return lines("tap %d %d" % NEXT_ARROW, "wait 0.9")


def groom_layer(dump):
    layer = scene_layer(dump)
    for node in layer["children"]:
        if node["type"] == "layer" and any(c.get("image", "").startswith("MD_Face") for c in node["children"]):
            return node
    raise AssertionError("no groom layer")


def face(dump):
    return [c for c in groom_layer(dump)["children"] if c.get("image", "").startswith("MD_Face")][0]


def garment(dump, c):
    """The groom's sprite of category c (whichever item it shows)."""
    prefix = "MDV_Panel%d_UI" % c
    found = [n for n in groom_layer(dump)["children"] if n.get("image", "").startswith(prefix)]
    assert len(found) == 1, found
    return found[0]


def worn(dump, c):
    g = garment(dump, c)
    return int(g["image"][len("MDV_Panel%d_UI" % c):-4]) if g["visible"] else 0


def panel_item(dump, c, item):
    """The item sprite in the item panel (not the garment on the groom)."""
    found = [n for n in dump.nodes(image="MDV_Panel%d_UI%d.png" % (c, item)) if n["x"] == 693]
    assert len(found) == 1, found
    return found[0]


def shown_items(dump, c):
    return [k for k in range(1, 11) if panel_item(dump, c, k)["scaleX"] > 0]


def arrows(dump):
    found = sorted(dump.nodes(image="Panel_Next.png"), key=lambda n: n["y"])
    assert len(found) == 2, found
    return found[0], found[1]  # next (lower), previous (upper)


def trails(dump):
    return dump.nodes(plist="ToolCompletion.plist")


class GroomLevel(ScriptTest):
    def test_the_groom_as_built_on_a_fresh_installation(self):
        d = self.run_script(to_level(9) + lines("dump d.json")).dump("d.json")
        self.assertEqual(d["scene"], "MenDressup")
        self.assertEqual(d.globals["whichLevel"], 9)
        g = groom_layer(d)
        self.assertEqual((g["x"], g["y"], g["z"]), (50, 0, 0))
        self.assertEqual((face(d)["image"], at(face(d)), face(d)["z"]), ("MD_Face1.png", (345, 849), 2))
        for c, (where, z, _) in GARMENTS.items():
            self.assertEqual((garment(d, c)["image"], at(garment(d, c)), garment(d, c)["z"]),
                             ("MDV_Panel%d_UI1.png" % c, where, z), c)
        self.assertEqual([worn(d, c) for c in (1, 2, 3)], [0, 0, 1], "the legs garment is always worn")
        layer = scene_layer(d)
        self.assertEqual(layer["children"][0]["image"], "MD_Bg.png")
        strip = [n for n in d.nodes(image="SP_Panel.png") if n["anchor"] == [0, 0.5]]
        self.assertEqual([(at(s), s["anchor"]) for s in strip], [((0, 511), [0, 0.5])])
        for c, where in BUTTONS.items():
            self.assertEqual(at(d.node(image="MDV_Panel_item_%d.png" % c)), where)
        # The ten locks, the legs' overlays grown to read on items shown at 0.23.
        for (c, item), slot in LOCKS.items():
            overlays = [k for k in panel_item(d, c, item)["children"] if k["image"] == "VideoLock.png"]
            self.assertEqual(len(overlays), 1, (c, item))
            self.assertTrue(overlays[0]["visible"])
            self.assertEqual(overlays[0]["scaleX"], 3.5 if c == 3 else 1, (c, item))
            self.assertIs(d.store["MenDressup_%d" % slot], True)
        self.assertEqual(len(d.nodes(image="VideoLock.png")), 10)
        self.assertEqual(d.node(image="setting_next.png")["actions"], 0)

    def test_item_pages_of_three_end_with_item_ten_alone_and_a_dimmed_arrow(self):
        script = (to_level(9) + open_category(2) + lines("dump p0.json") + next_page() + lines("dump p1.json")
                  + next_page() + lines("dump p2.json") + next_page() + lines("dump p3.json")
                  + next_page() + lines("dump still.json"))
        run = self.run_script(script)
        pages = [run.dump("p%d.json" % i) for i in range(4)]
        for page, d in enumerate(pages):
            want = list(range(3 * page + 1, min(3 * page + 3, 10) + 1))
            self.assertEqual(shown_items(d, 2), want, page)
            for k in want:
                self.assertEqual(at(panel_item(d, 2, k)), spot(k))
                self.assertFloat32(panel_item(d, 2, k)["scaleX"], 0.8)
            self.assertEqual(shown_items(d, 1) + shown_items(d, 3), [])
            nxt, prev = arrows(d)
            self.assertEqual((at(nxt), nxt["rotation"], at(prev), prev["rotation"]),
                             (NEXT_ARROW, 90, PREV_ARROW, -90))
            self.assertEqual(prev["opacity"], 150 if page == 0 else 255, page)
            self.assertEqual(nxt["opacity"], 150 if page == 3 else 255, page)
        self.assertEqual(at(panel_item(pages[3], 2, 10)), SPOTS[0], "item 10 alone, at the top")
        # The dimmed arrow does not react: still page 3, no button sound.
        still = run.dump("still.json")
        self.assertEqual(shown_items(still, 2), [10])
        self.assertEqual(still.sounds().count("TapButton.mp3"), 3)

    def test_a_locked_item_opens_the_video_and_changes_nothing(self):
        script = (to_level(9) + open_category(3) + choose(1) + lines("dump before.json")
                  + choose(2, wait=0.5) + lines("dump locked.json", "wait 2", "dump back.json"))
        run = self.run_script(script)
        before, locked, back = run.dump("before.json"), run.dump("locked.json"), run.dump("back.json")
        self.assertEqual(before.globals["WhichMenDressTouch"][3], 1)
        self.assertEqual(locked["stack"], ["MenDressup", "LoadingVideo"])
        self.assertEqual(locked.sounds()[-1], "TapItem.mp3")
        self.assertEqual(locked.sounds().count("TapItem.mp3"), before.sounds().count("TapItem.mp3") + 1)
        # No reward came: back on the level, the groom and the look state as they were.
        self.assertEqual(back["stack"], ["MenDressup"])
        self.assertEqual(back.globals["WhichMenDressTouch"][3], 1)
        self.assertEqual(worn(back, 3), 1)
        self.assertIs(back.store["MenDressup_8"], True)
        created = created_at(back, "MenDressup")
        self.assertEqual(len([e for e in events_after(back, created, type="sound")
                              if e["file"].startswith("Sparkle_")]), 1, "the trail of item 1 only")

    def test_a_head_garment_brings_the_second_face_which_comes_back_on_the_next_visit(self):
        script = (to_level(9) + open_category(1) + lines("dump none.json") + choose(1, wait=2)
                  + lines("dump first.json") + choose(3, wait=2) + lines("dump second.json")
                  + open_category(2) + choose(3, wait=2) + lines("tap @setting_Menu.png", "wait 6")
                  + lines("tap @Level9.png", "wait 6", "dump again.json"))
        run = self.run_script(script)
        none, first, second, again = (run.dump(n) for n in ("none.json", "first.json", "second.json",
                                                            "again.json"))
        self.assertEqual(face(none)["image"], "MD_Face1.png")
        self.assertEqual((face(first)["image"], worn(first, 1)), ("MD_Face2.png", 1))
        self.assertEqual((face(second)["image"], worn(second, 1)), ("MD_Face2.png", 3))
        self.assertEqual(second.globals["WhichMenDressTouch"][:4], [0, 3, 0, 0])
        self.assertEqual(again["scene"], "MenDressup")
        self.assertGreater(created_at(again, "MenDressup"), created_at(second, "MenDressup"))
        self.assertEqual(face(again)["image"], "MD_Face2.png")
        self.assertEqual([worn(again, c) for c in (1, 2, 3)], [3, 3, 1])
        self.assertEqual(again.globals["WhichMenDressTouch"][:4], [0, 3, 3, 0])

    def test_two_items_within_the_marker_give_one_trail_and_both_are_worn(self):
        script = (to_level(9) + open_category(2) + lines("dump open.json") + choose(2, wait=0.5)
                  + choose(3, wait=0.1) + lines("dump quick.json", "wait 1.2") + choose(2, wait=0.1)
                  + lines("dump later.json"))
        run = self.run_script(script)
        opened, quick, later = run.dump("open.json"), run.dump("quick.json"), run.dump("later.json")
        t0 = opened["time"]
        self.assertEqual(worn(quick, 2), 3)
        self.assertEqual(quick.globals["WhichMenDressTouch"][2], 3)
        sparkles = [e for e in events_after(quick, t0, type="sound") if e["file"].startswith("Sparkle_")]
        self.assertEqual(len(sparkles), 1, "one trail for two items 0.5 s apart")
        self.assertLessEqual({e["file"] for e in events_after(later, t0, type="sound")
                              if e["file"].startswith("Sparkle_")},
                             {"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"})
        # 1.8 s after the first trail its marker is over: a new trail.
        self.assertEqual(len([e for e in events_after(later, t0, type="sound")
                              if e["file"].startswith("Sparkle_")]), 2)
        self.assertEqual(worn(later, 2), 2)

    def test_next_leads_to_the_photo_shoot_at_once(self):
        run = self.run_script(to_level(9) + taps("setting_next.png", 1) + lines("wait 5", "dump d.json"))
        d = run.dump("d.json")
        self.assertEqual(d["scene"], "PhotoShoot")
        self.assertEqual(d.globals["whichLevel"], 10)


if __name__ == "__main__":
    main()
