"""Tool locks across scenes and launches: what the very first launch locks
(and nothing more), a lock that a video without reward leaves in place
through a new visit and a new launch, and the locks the dress-up level
shares with the makeup level, opened in either and free in the other."""
from run_script import ScriptTest, main

from chooser import DRESSUP, MAKEUP, Player, overlays, worn
from levels import LOCKS, SCENES, created_at, every_lock_key, events_after, lines, to_level

PENDING = "videoUnlockPending"

# The items the dress-up level locks under the makeup level's keys:
# (dress-up category, makeup category, item, makeup slot, the bride's picture prefix).
SHARED = ([(1, 1, k, s, "MV_Hair") for k, s in zip((4, 6, 7, 9), (1, 2, 3, 4))]
          + [(3, 2, k, s, "MV_Tikka") for k, s in zip((1, 4, 8, 9), (5, 6, 7, 8))]
          + [(4, 9, k, s, "MV_Earing") for k, s in zip((1, 4, 6, 9), (24, 25, 26, 27))]
          + [(5, 10, k, s, "MV_Necklace") for k, s in zip((1, 4, 9), (28, 29, 30))])


def locked_keys(dump):
    """The lock keys the store holds true."""
    formats = tuple(fmt.split("%")[0] for fmt, _ in LOCKS.values())
    return {k for k, v in dump.store.items() if k.startswith(formats) and v is True}


def visible_locks(dump):
    return len([n for n in dump.nodes(image="VideoLock.png") if n["visible"] and n["opacity"] == 255])


def overlay_on(dump, image):
    """The lock overlay on the one sprite showing `image` that carries one."""
    found = [c for n in dump.nodes(image=image) for c in n["children"] if c.get("image") == "VideoLock.png"]
    if len(found) != 1:
        raise AssertionError("%d lock overlays on %s" % (len(found), image))
    return found[0]


def back_to(level):
    """The menu button, the map, then the level's button again."""
    return lines("tap @setting_Menu.png", "wait 4", "tap @Level%d.png" % level, "wait 6")


class FirstLaunch(ScriptTest):
    def test_exactly_the_seeded_keys_are_locked_and_each_level_shows_only_its_own_locks(self):
        # Level by level through the next buttons, from the map's level 1.
        script = to_level(1) + lines("dump level1.json")
        for number in range(2, 11):
            script += lines("tap @setting_next.png", "wait 6", "dump level%d.json" % number)
        run = self.run_script(script)
        first = run.dump("level1.json")
        self.assertEqual(locked_keys(first), set(every_lock_key()))
        self.assertIs(first.store["isFirstLoad"], True)
        # Level 8 shows level 1's hair and jewellery locks besides its own dresses.
        shown = {n: LOCKS[n][1] if n in LOCKS else 0 for n in SCENES}
        shown[8] += len(SHARED)
        for number, scene in SCENES.items():
            with self.subTest(level=number):
                d = run.dump("level%d.json" % number)
                self.assertEqual((d["scene"], d.globals["whichLevel"]), (scene, number))
                self.assertEqual(visible_locks(d), shown[number])
                self.assertEqual(locked_keys(d), set(every_lock_key()), "nothing was unlocked on the way")


class NoReward(ScriptTest):
    def test_a_locked_tap_without_a_reward_leaves_the_lock_through_a_new_visit_and_a_new_launch(self):
        # level, the lines of the locked tap, the item's picture, its lock key
        items = [(2, lines("tap @GV_PanelButton1.png"), "GV_PanelButton1.png", "GajraView_1"),
                 (1, Player(MAKEUP).choose(1, 4), "MV_panelItem_1_4.png", "MakeupView_1"),
                 (8, Player(DRESSUP).choose(2, 4), "DV_panelItem2_4.png", "DressupView_1"),
                 (9, lines("tap 71 360", "wait 1.2", "tap 693 512"), "MDV_Panel3_UI2.png", "MenDressup_8")]
        # how the video goes: skipped (asked for, never rewarded) or none (offline)
        for level, tap, image, key in items:
            for video in ("skipped", "none"):
                with self.subTest(level=level, video=video):
                    script = ((lines("host offline") if video == "none" else "") + to_level(level) + tap
                              + lines("wait 3", "dump back.json", "host online") + back_to(level)
                              + lines("dump again.json"))
                    run = self.run_script(script)
                    relaunch = self.run_script(to_level(level) + lines("dump fresh.json") + tap
                                               + lines("wait 0.5", "dump tapped.json"), data=run.data_dir)
                    self.assertEqual([e for e in run.dump("back.json").scene_changes() if e[0] == "push"],
                                     [("push", "LoadingVideo")], "the tap asked for a video")
                    for name, d in (("back", run.dump("back.json")), ("again", run.dump("again.json")),
                                    ("relaunch", relaunch.dump("fresh.json"))):
                        self.assertEqual(d["stack"], [SCENES[level]], name)
                        overlay = overlay_on(d, image)
                        self.assertEqual((overlay["visible"], overlay["opacity"]), (True, 255), name)
                        self.assertIs(d.store[key], True, name)
                        self.assertEqual(locked_keys(d), set(every_lock_key()), name)
                    # Still locked in deed: a tap asks for a video again.
                    self.assertEqual(relaunch.dump("tapped.json")["stack"], [SCENES[level], "LoadingVideo"])


class SharedWithMakeup(ScriptTest):
    def unlock_all_then_use_in_the_other(self, first, other, unlock_category, use_category):
        """Unlocks every shared item by video in level `first`, checking after
        each that its key and nothing else was cleared, then goes to level
        `other` and taps each there. Returns the run."""
        p = Player(first)
        script = to_level(first["level"])
        for i, row in enumerate(SHARED):
            script += p.unlock(unlock_category(row), row[2]) + lines("dump unlocked%d.json" % i)
        script += back_to(other["level"]) + lines("dump other.json")
        q = Player(other)
        for i, row in enumerate(SHARED):
            script += q.choose(use_category(row), row[2]) + lines("dump used%d.json" % i)
        run = self.run_script(script)
        locked = set(every_lock_key())
        for i, (_, _, item, slot, _) in enumerate(SHARED):
            with self.subTest(unlocked=slot):
                d = run.dump("unlocked%d.json" % i)
                self.assertEqual(d["stack"], [first["scene"]])
                locked.discard("MakeupView_%d" % slot)
                self.assertEqual(locked_keys(d), locked)
                self.assertEqual(d.store[PENDING], "")
        d = run.dump("other.json")
        self.assertEqual(d["scene"], other["scene"])
        for c in sorted({use_category(row) for row in SHARED}):
            self.assertEqual(overlays(d, other, c), [], "category %d of %s" % (c, other["scene"]))
        for i, row in enumerate(SHARED):
            with self.subTest(used=row[3]):
                d = run.dump("used%d.json" % i)
                self.assertEqual(d["stack"], [other["scene"]])
                self.assertEqual(worn(d, row[4]), "%s%d.png" % (row[4], row[2]))
        last = run.dump("used%d.json" % (len(SHARED) - 1))
        self.assertEqual(events_after(last, created_at(last, other["scene"]), type="scene", op="push"), [],
                         "no video was asked for there")
        return run

    def test_unlocked_in_the_dressup_level_they_are_free_in_the_makeup_level(self):
        run = self.unlock_all_then_use_in_the_other(DRESSUP, MAKEUP, lambda row: row[0], lambda row: row[1])
        # The dresses keep their own locks.
        self.assertEqual(locked_keys(run.dump("other.json")) & {"DressupView_%d" % s for s in range(1, 5)},
                         {"DressupView_%d" % s for s in range(1, 5)})

    def test_unlocked_in_the_makeup_level_they_are_free_in_the_dressup_level(self):
        run = self.unlock_all_then_use_in_the_other(MAKEUP, DRESSUP, lambda row: row[1], lambda row: row[0])
        # Only the dresses' own four are left locked there.
        self.assertEqual(overlays(run.dump("other.json"), DRESSUP, 2), [4, 5, 8, 10])


if __name__ == "__main__":
    main()
