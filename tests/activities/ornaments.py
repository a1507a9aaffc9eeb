"""The ornament levels as the player meets them: hand ornaments (level 4),
leg ornaments (level 6) and the waist belt (level 7). Each has a row of tools;
a tap shows its ornament and steps it through ten designs, some tools are
locked, and the level celebrates once when every ornament was shown."""
from run_script import ScriptTest, main, walk, window_args

from levels import created_at, emitters, events_after, lines, scene_layer, taps, to_level

# Per level: class, tool picture, ornament picture, tool spots, ornament
# spots with z, locked tools with their keys, the look state (name and the
# element of tool 1) or None, the next button's pulse (scale, seconds each
# way), whether tags mark used ornaments, the next level, the bottom panel,
# the menu and next buttons (portrait, without the phone shift).
LEVELS = {
    4: dict(cls="HandDecoration", tool="HD_PanelTool%d.png", item="HD_Panel%d_UI%d.png",
            tools=[(498, 210), (270, 182), (77, 255), (675, 202)],
            items=[((228, 710), 4), ((676, 365), 5), ((448, 509), 4), ((252, 592), 4)],
            locked={3: "HandDecoration_1", 4: "HandDecoration_2"}, look=("WhichHandDecorationTouch", 0),
            pulse=(0.9, 0.2), tags=False, next=(5, "HandBackMehndi"), panel=True,
            cluster=((60, 964), (708, 964))),
    6: dict(cls="LegDecoration", tool="LD_PanelTool%d.png", item="LD_Panel%d_UI%d.png",
            tools=[(74, 183), (258, 158), (432, 157), (647, 168)],
            items=[((496, 405), 4), ((134, 924), 5), ((501, 515), 5), ((289, 719), 4)],
            locked={2: "LegDecoration_1", 4: "LegDecoration_2"}, look=None,
            pulse=(0.9, 0.2), tags=True, next=(7, "KamarBandh"), panel=True,
            cluster=((708, 964), (708, 864))),
    7: dict(cls="KamarBandh", tool="KB_Thumb%d.png", item="KB_Panel%d_UI%d.png",
            tools=[(196, 288), (396, 288), (596, 288)],
            items=[((366, 555), 4), ((368, 577), 4), ((372, 535), 4)],
            locked={1: "KamarBandh_1", 3: "KamarBandh_2"}, look=("WhichKamarBandhTouch", 1),
            pulse=(1.1, 1.0), tags=True, next=(8, "DressupView"), panel=False,
            cluster=((60, 964), (708, 964))),
}
FREE_TOOL = {4: 1, 6: 1, 7: 2}
PRESS = 0.45  # a tool's press lasts 0.4 s; until then it takes no tap


def at(node):
    return (node["x"], node["y"])


def ornament(d, level, tool):
    """The tool's ornament on the figure, whatever design it shows."""
    prefix = LEVELS[level]["item"].split("_UI")[0] % tool + "_UI"
    found = [n for n in walk(d["tree"]) if n.get("image", "").startswith(prefix)]
    if len(found) != 1:
        raise AssertionError("%d ornaments of tool %d" % (len(found), tool))
    return found[0]


def design_shown(d, level, tool):
    """The design on the figure for a tool, 0 while it is transparent."""
    o = ornament(d, level, tool)
    if o["opacity"] == 0:
        return 0
    prefix = LEVELS[level]["item"].split("_UI")[0] % tool + "_UI"
    return int(o["image"][len(prefix):-len(".png")])


def tool_button(d, level, tool):
    return d.node(image=LEVELS[level]["tool"] % tool)


def overlay(node):
    found = [c for c in node["children"] if c["image"] == "VideoLock.png"]
    return found[0] if found else None


def look_state(d, level, tool):
    name, first = LEVELS[level]["look"]
    return d.globals[name][first + tool - 1]


def tap_tool(level, tool, times=1):
    return taps(LEVELS[level]["tool"] % tool, times, every=PRESS)


def unlock(level, tool):
    """A locked tool's tap, its video watched, back in the level."""
    return lines("tap @%s" % (LEVELS[level]["tool"] % tool), "wait 1.04", "host reward", "wait 0.5")


def unlock_all(level):
    return "".join(unlock(level, t) for t in sorted(LEVELS[level]["locked"]))


def phases(d, since):
    return len(events_after(d, since, type="sound", file="ViewDone.mp3"))


class OrnamentLayout(ScriptTest):
    def test_each_level_is_laid_out_by_its_table(self):
        # window, landscape, phonePosChange
        windows = [("768x1024", False, 0), ("1024x768", True, 0), ("1080x1920", False, 128)]
        for level, facts in LEVELS.items():
            for window, landscape, shift in windows:
                with self.subTest(level=level, window=window):
                    run = self.run_script(to_level(level) + lines("dump d.json"), args=window_args(window))
                    d = run.dump("d.json")
                    self.assertEqual((d["scene"], d.globals["whichLevel"]), (facts["cls"], level))
                    self.assertEqual(d.globals["phonePosChange"], shift)
                    lowered = shift / 3
                    layer = scene_layer(d)
                    bg = [c for c in layer["children"] if c.get("image") in ("Hand_bg.png", "KB_bg.png")]
                    self.assertEqual([(c["image"], at(c)) for c in bg],
                                     [("KB_bg.png" if level == 7 else "Hand_bg.png",
                                       (512, 384) if landscape else (384, 512))])
                    for tool, spot in enumerate(facts["tools"], 1):
                        button = tool_button(d, level, tool)
                        self.assertEqual(button["x"], spot[0])
                        self.assertAlmostEqual(button["y"], spot[1] - lowered, places=3)
                        self.assertEqual(button["z"], 0 if level == 7 else 8)
                        lock = overlay(button)
                        self.assertEqual(bool(lock and lock["visible"]), tool in facts["locked"], tool)
                        o = ornament(d, level, tool)
                        spot, z = facts["items"][tool - 1]
                        self.assertEqual((o["image"], at(o), o["z"], o["opacity"]),
                                         (facts["item"] % (tool, 1), spot, z, 0))
                    panels = [c for c in layer["children"] if c.get("image") == "Panel.png"]
                    if facts["panel"]:
                        self.assertEqual(len(panels), 1)
                        panel = panels[0]
                        self.assertEqual((panel["x"], panel["z"], panel["anchor"]),
                                         (512 if landscape else 384, 7, [0.5, 0]))
                        self.assertAlmostEqual(panel["y"], -lowered, places=3)
                        mirror = panel["children"][0]
                        self.assertEqual((mirror["image"], mirror["z"], mirror["scaleY"], mirror["anchor"]),
                                         ("Panel.png", -1, -1, [0.5, 0]))
                    else:
                        self.assertEqual(panels, [])
                    menu, nxt = d.node(image="setting_Menu.png"), d.node(image="setting_next.png")
                    if not landscape:
                        (mx, my), (nx, ny) = facts["cluster"]
                        self.assertEqual((at(menu), at(nxt)), ((mx, my + shift), (nx, ny + shift)))
                    self.assertEqual((menu["z"], nxt["z"]), (100, 100))

    def test_the_hand_shows_no_red_design_before_level_3_was_played(self):
        d = self.run_script(to_level(4) + lines("dump d.json")).dump("d.json")
        hand = d.node(image="HD_hand.png")
        red = d.node(image="HM_RedMehndi_1.png")
        self.assertEqual((at(hand), red["opacity"], red["rotation"]), ((402, 507), 0, -55))

    def test_the_leg_continues_in_its_mirror_image_above_its_top_edge(self):
        d = self.run_script(to_level(6) + lines("dump d.json")).dump("d.json")
        leg = [c for c in scene_layer(d)["children"] if c.get("image") == "LD_leg.png"][0]
        self.assertEqual((at(leg), leg["z"]), ((299, 697), 0))
        mirror = leg["children"][0]
        self.assertEqual((mirror["image"], at(mirror), mirror["anchor"], mirror["scaleY"]),
                         ("LD_leg.png", (leg["size"][0] / 2, leg["size"][1]), [0.5, 1], -1))

    def test_the_waist_shows_no_belt_part_on_entry_whatever_was_chosen_before(self):
        # Part 2 stepped to design 4, back to the map and in again.
        script = (to_level(7) + tap_tool(7, 2, 4) + lines("dump before.json") + taps("setting_Menu.png", 1)
                  + lines("wait 6") + lines("tap @Level7.png") + lines("wait 6", "dump d.json")
                  + tap_tool(7, 2) + lines("dump d2.json"))
        run = self.run_script(script)
        self.assertEqual(run.dump("before.json").globals["WhichKamarBandhTouch"][2], 4)
        d = run.dump("d.json")
        self.assertEqual(d.node(image="KB_kamarbandh.png")["opacity"], 255)
        self.assertEqual([design_shown(d, 7, t) for t in (1, 2, 3)], [0, 0, 0])
        self.assertEqual(d.globals["WhichKamarBandhTouch"][2], 4)
        self.assertEqual(design_shown(run.dump("d2.json"), 7, 2), 5)


class OrnamentTaps(ScriptTest):
    def test_a_tool_steps_through_ten_designs_and_the_eleventh_tap_shows_the_first(self):
        for level, tool in FREE_TOOL.items():
            with self.subTest(level=level):
                script = (to_level(level) + tap_tool(level, tool) + lines("dump first.json")
                          + tap_tool(level, tool, 9) + lines("dump tenth.json")
                          + tap_tool(level, tool) + lines("dump eleventh.json"))
                run = self.run_script(script)
                first, tenth, eleventh = (run.dump(n) for n in ("first.json", "tenth.json", "eleventh.json"))
                count = len(LEVELS[level]["tools"])
                self.assertEqual([design_shown(first, level, t) for t in range(1, count + 1)],
                                 [1 if t == tool else 0 for t in range(1, count + 1)])
                self.assertEqual(design_shown(tenth, level, tool), 10)
                self.assertEqual(design_shown(eleventh, level, tool), 1)
                if LEVELS[level]["look"]:
                    self.assertEqual([look_state(d, level, tool) for d in (first, tenth, eleventh)], [1, 10, 1])
                else:
                    # The leg keeps nothing for later levels.
                    for name in ("WhichHandDecorationTouch", "WhichKamarBandhTouch"):
                        self.assertEqual(set(eleventh.globals[name]), {0})
                    self.assertEqual(eleventh.globals["WhichLegMehandiTouch"], 0)

                # Each tap: the item sound, a sparkle sound and particles at the
                # ornament (those of the taps before have died and left).
                created = created_at(eleventh, LEVELS[level]["cls"])
                sounds = [e["file"] for e in events_after(eleventh, created, type="sound")]
                self.assertEqual(sounds[0::2], ["TapItem.mp3"] * 11)
                self.assertLessEqual(set(sounds[1::2]), {"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"})
                spot = LEVELS[level]["items"][tool - 1][0]
                sparkles = [(at(e), e["z"]) for e in emitters(eleventh, "ToolCompleteParticle.plist")]
                self.assertIn(len(sparkles), range(1, 12))
                self.assertEqual(set(sparkles), {(spot, 1000)})
                self.assertEqual(ornament(eleventh, level, tool)["tag"], 2 if LEVELS[level]["tags"] else -1)

    def test_a_tool_still_in_its_press_takes_no_tap(self):
        for level, tool in FREE_TOOL.items():
            with self.subTest(level=level):
                image = LEVELS[level]["tool"] % tool
                run = self.run_script(to_level(level) + taps(image, 1) + lines("wait 0.2", "dump pressed.json")
                                      + taps(image, 1) + lines("wait 0.3") + taps(image, 1)
                                      + lines("dump d.json"))
                pressed, d = run.dump("pressed.json"), run.dump("d.json")
                self.assertLess(tool_button(pressed, level, tool)["scaleX"], 1)
                self.assertEqual(design_shown(d, level, tool), 2, "the tap in the press was ignored")
                created = created_at(d, LEVELS[level]["cls"])
                self.assertEqual(len(events_after(d, created, type="sound", file="TapItem.mp3")), 2)

    def test_a_locked_tool_starts_the_video_and_changes_nothing(self):
        for level, facts in LEVELS.items():
            for tool, key in facts["locked"].items():
                with self.subTest(level=level, tool=tool):
                    run = self.run_script(to_level(level) + tap_tool(level, tool)
                                          + lines("dump d.json", "wait 2.5", "dump back.json"))
                    d, back = run.dump("d.json"), run.dump("back.json")
                    self.assertEqual(d["stack"], [facts["cls"], "LoadingVideo"])
                    created = created_at(d, facts["cls"])
                    self.assertEqual([e["file"] for e in events_after(d, created, type="sound")], ["TapItem.mp3"])
                    self.assertEqual(back["stack"], [facts["cls"]])
                    self.assertEqual(design_shown(back, level, tool), 0)
                    self.assertEqual(tool_button(back, level, tool)["actions"], 0, "no press")
                    self.assertEqual(emitters(back, "ToolCompleteParticle.plist"), [])
                    if facts["look"]:
                        self.assertEqual(look_state(back, level, tool), 0)
                    self.assertIs(back.store[key], True)
                    self.assertEqual(overlay(tool_button(back, level, tool))["opacity"], 255)

    def test_every_ornament_shown_completes_the_level_once(self):
        for level, facts in LEVELS.items():
            with self.subTest(level=level):
                count = len(facts["tools"])
                scale, seconds = facts["pulse"]
                script = (to_level(level) + unlock_all(level) + tap_tool(level, 1, 2)
                          + "".join(tap_tool(level, t) for t in range(2, count)) + lines("dump almost.json")
                          + taps(facts["tool"] % count, 1) + lines("dump done.json", "wait %g" % seconds,
                                                                   "dump pulse.json", "wait %g" % PRESS)
                          + "".join(tap_tool(level, t) for t in range(1, count + 1)) + lines("dump later.json"))
                run = self.run_script(script)
                almost, done, pulse, later = (run.dump(n) for n in ("almost.json", "done.json", "pulse.json",
                                                                    "later.json"))
                created = created_at(almost, facts["cls"])
                self.assertEqual(phases(almost, created), 0)
                self.assertEqual(almost.node(image="setting_next.png")["actions"], 0)
                self.assertNotEqual(scene_layer(almost)["tag"], 2)

                self.assertEqual(phases(done, created), 1)
                phase = emitters(done, "PhaseCompleteParticle.plist")
                self.assertEqual([(at(p), p["z"], p["scaleY"]) for p in phase], [((384, 1144), 1000, -1)])
                self.assertEqual(done.node(image="setting_next.png")["actions"], 1)
                self.assertEqual(scene_layer(done)["tag"] == 2, facts["tags"])
                # The pulse reaches its scale after its first half.
                self.assertAlmostEqual(pulse.node(image="setting_next.png")["scaleX"], scale, delta=0.015)

                self.assertEqual(phases(later, created), 1)
                self.assertEqual(len(emitters(later, "PhaseCompleteParticle.plist")), 1)
                shown = [design_shown(later, level, t) for t in range(1, count + 1)]
                self.assertEqual(shown, [3] + [2] * (count - 1))

    def test_one_ornament_shown_again_and_again_does_not_complete(self):
        for level, tool in FREE_TOOL.items():
            with self.subTest(level=level):
                d = self.run_script(to_level(level) + tap_tool(level, tool, 5) + lines("dump d.json")).dump("d.json")
                self.assertEqual(phases(d, created_at(d, LEVELS[level]["cls"])), 0)
                self.assertEqual(d.node(image="setting_next.png")["actions"], 0)


class OrnamentWayOut(ScriptTest):
    def test_next_leads_on_and_asks_for_an_advertisement_only_without_locks_at_creation(self):
        for level, facts in LEVELS.items():
            with self.subTest(level=level):
                nxt = taps("setting_next.png", 1) + lines("wait 1.2", "dump next.json", "wait 5", "dump d.json")
                fresh = self.run_script(to_level(level) + unlock_all(level) + nxt)
                again = self.run_script(to_level(level) + nxt, data=fresh.data_dir)
                for run, label in [(fresh, "Resources are"), (again, "Ad is")]:
                    d = run.dump("next.json")
                    self.assertEqual(d["tree"]["class"], "LoadingScreen")
                    self.assertEqual(d.node(type="label")["text"], label)
                    end = run.dump("d.json")
                    self.assertEqual((end["scene"], end.globals["whichLevel"]), facts["next"][::-1])
                self.assertEqual([fresh.dump("d.json").store[k] for k in facts["locked"].values()], [False, False])

    def test_ornaments_start_hidden_on_a_later_visit_and_step_on_from_the_look_state(self):
        # level, tool, taps in the first visit, design at the first tap of the second
        cases = [(4, 2, 3, 4), (4, 1, 10, 1), (7, 2, 4, 5), (6, 1, 3, 1)]
        for level, tool, first_taps, then in cases:
            with self.subTest(level=level, tool=tool):
                script = (to_level(level) + tap_tool(level, tool, first_taps) + taps("setting_Menu.png", 1)
                          + lines("wait 6") + lines("tap @Level%d.png" % level) + lines("wait 6", "dump d.json")
                          + tap_tool(level, tool) + lines("dump d2.json"))
                run = self.run_script(script)
                d, d2 = run.dump("d.json"), run.dump("d2.json")
                self.assertEqual(d["scene"], LEVELS[level]["cls"])
                self.assertEqual(design_shown(d, level, tool), 0)
                self.assertEqual(design_shown(d2, level, tool), then)


if __name__ == "__main__":
    main()
