"""The henna levels as the player meets them: level 3 (hands) and level 5
(legs) are one scene. Its layout in both modes, the page arrows, the design
choice with its celebration, the locked designs and what the choice on the
hands means for level 4."""
from run_script import ScriptTest, main, window_args

from levels import created_at, events_after, lines, scene_layer, taps, to_level

HAND, LEG = 3, 5
# Per mode: limb, black design, thumbnail, look state, locked designs.
MODES = {
    HAND: ("Hand_Front.png", "HM_BlackMehndi_%d.png", "HM_MehandiThumb%d.png", "WhichHandMehandiTouch",
           {2: "HandMehndi_1", 6: "HandMehndi_2", 9: "HandMehndi_3"}),
    LEG: ("Leg_Front.png", "LM_BlackMehandi_%d.png", "LM_MehandiThumb%d.png", "WhichLegMehandiTouch",
          {3: "LegMehndi_1", 8: "LegMehndi_2", 9: "LegMehndi_3", 10: "LegMehndi_4"}),
}
SELECTED = [255, 100, 255]
WHITE = [255, 255, 255]


def at(node):
    return (node["x"], node["y"])


def design_panel(d):
    return [c for c in scene_layer(d)["children"] if c["type"] == "layer" and c["z"] == 5][0]


def thumbnails(d, mode):
    """Thumbnails in the panel's order (index i is design i + 1)."""
    prefix = MODES[mode][2].split("%")[0]
    return [c for c in design_panel(d)["children"] if c["image"].startswith(prefix)]


def thumb(d, mode, design):
    return d.node(image=MODES[mode][2] % design)


def arrows(d):
    """(previous, next) page arrows."""
    found = [c for c in design_panel(d)["children"] if c["image"] == "Panel_Next.png"]
    return sorted(found, key=lambda a: a["x"])


def guides(d):
    return [c for c in scene_layer(d)["children"] if c.get("image", "").startswith(("HM_Black", "LM_Black"))]


def overlay(node):
    found = [c for c in node["children"] if c["image"] == "VideoLock.png"]
    return found[0] if found else None


def shown_page(d, mode):
    """Designs whose thumbnails stand at full size."""
    return [i + 1 for i, t in enumerate(thumbnails(d, mode)) if t["scaleX"] == 1 and t["scaleY"] == 1]


def celebrations(d, since):
    return len(events_after(d, since, type="sound", file="ViewDone.mp3"))


def unlock_design(mode, design):
    """A locked design's tap, its video watched, back in the level."""
    return lines("tap @%s" % (MODES[mode][2] % design), "wait 1.04", "host reward", "wait 0.5")


NEXT_PAGE = lines("tap @Panel_Next.png#1", "wait 0.9")
PREVIOUS_PAGE = lines("tap @Panel_Next.png#0", "wait 0.9")


class HennaLayout(ScriptTest):
    def test_both_modes_are_laid_out_by_their_tables(self):
        # mode, window, landscape; limbs and guides (image, position, scale) come from the mode.
        limbs = {
            HAND: [((563, 756), (-1, 1)), ((198, 756), (1, 1))],
            LEG: [((581, 716), (1, 1)), ((186, 716), (-1, 1))],
        }
        guide_spots = {
            HAND: [((565, 749), (-0.85, -0.85)), ((198, 756), (0.85, -0.85))],
            LEG: [((566, 680), (1, 1)), ((201, 678), (-1, 1))],
        }
        for mode, window, landscape in [(HAND, "768x1024", False), (LEG, "768x1024", False),
                                        (HAND, "1024x768", True)]:
            with self.subTest(mode=mode, window=window):
                d = self.run_script(to_level(mode) + lines("dump d.json"),
                                    args=window_args(window)).dump("d.json")
                limb, design, _, look, locked = MODES[mode]
                self.assertEqual(d["scene"], "HandBackMehndi")
                self.assertEqual(d.globals["whichLevel"], mode)
                self.assertEqual(d.globals[look], 0, "nothing is written before a choice")
                layer = scene_layer(d)
                bg = [c for c in layer["children"] if c.get("image") == "Hand_bg.png"][0]
                self.assertEqual(at(bg), (512, 384) if landscape else (384, 512))

                got = [(at(c), (c["scaleX"], c["scaleY"])) for c in layer["children"] if c.get("image") == limb]
                self.assertEqual(got, limbs[mode])
                # The hands hang a copy upside down from their top edge.
                above = {HAND: [(-1, -1), (1, -1)], LEG: [None, None]}[mode]
                for c, scale in zip([c for c in layer["children"] if c.get("image") == limb], above):
                    kids = [(k["image"], at(k), k["anchor"], (k["scaleX"], k["scaleY"])) for k in c["children"]]
                    self.assertEqual(kids, [(limb, (c["size"][0] / 2, c["size"][1]), [0.5, 1], scale)]
                                     if scale else [])
                got = [(g["image"], at(g), (round(g["scaleX"], 4), round(g["scaleY"], 4)), g["opacity"])
                       for g in guides(d)]
                self.assertEqual(got, [(design % 1, spot, scale, 255) for spot, scale in guide_spots[mode]])

                panel = design_panel(d)
                self.assertEqual((at(panel), panel["z"]), ((0, 0), 5))
                x = 512 if landscape else 384
                picture = [c for c in panel["children"] if c["image"] == "Panel.png"][0]
                self.assertEqual((at(picture), picture["anchor"]), ((x, 0), [0.5, 0]))
                mirror = picture["children"][0]
                self.assertEqual((mirror["image"], at(mirror), mirror["z"], mirror["scaleY"], mirror["anchor"]),
                                 ("Panel.png", (picture["size"][0] / 2, 0), -1, -1, [0.5, 0]))
                previous, nxt = arrows(d)
                self.assertEqual((at(previous), previous["scaleX"], previous["opacity"]), ((50, 190), -1, 150))
                self.assertEqual((at(nxt), nxt["scaleX"], nxt["opacity"]),
                                 ((974 if landscape else 718, 190), 1, 255))

                thumbs = thumbnails(d, mode)
                self.assertEqual([t["image"] for t in thumbs], [MODES[mode][2] % n for n in range(1, 11)])
                self.assertEqual([at(t) for t in thumbs], [(x - 200 + 200 * (i % 3), 190) for i in range(10)])
                self.assertEqual(shown_page(d, mode), [1, 2, 3])
                self.assertEqual({t["scaleX"] for t in thumbs[3:]}, {0})
                self.assertEqual([t["color"] for t in thumbs], [SELECTED] + [WHITE] * 9)
                with_lock = [n for n, t in enumerate(thumbs, 1) if overlay(t)]
                self.assertEqual(with_lock, sorted(locked))
                self.assertTrue(all(overlay(thumbs[n - 1])["visible"] for n in locked))

                menu, nxt_button = d.node(image="setting_Menu.png"), d.node(image="setting_next.png")
                self.assertEqual((menu["z"], nxt_button["z"]), (100, 100))
                self.assertEqual(at(nxt_button), (964, 708) if landscape else (708, 964))

    def test_the_arrows_page_through_four_pages_and_dim_at_the_ends(self):
        # Taps of the next arrow, then of the previous arrow; the page's
        # designs; opacities of the previous and next arrows; arrow sounds.
        cases = [
            (1, 0, [4, 5, 6], (255, 255), 1),
            (2, 0, [7, 8, 9], (255, 255), 2),
            (3, 0, [10], (255, 150), 3),
            (4, 0, [10], (255, 150), 3),      # dimmed: the fourth tap does nothing
            (3, 1, [7, 8, 9], (255, 255), 4),
            (3, 3, [1, 2, 3], (150, 255), 6),
            (3, 4, [1, 2, 3], (150, 255), 6),  # dimmed at page 1
        ]
        for forward, back, page, (prev_opacity, next_opacity), sounds in cases:
            with self.subTest(forward=forward, back=back):
                script = to_level(HAND) + NEXT_PAGE * forward + PREVIOUS_PAGE * back + lines("dump d.json")
                d = self.run_script(script).dump("d.json")
                self.assertEqual(shown_page(d, HAND), page)
                others = [t for i, t in enumerate(thumbnails(d, HAND), 1) if i not in page]
                self.assertEqual({t["scaleX"] for t in others}, {0})
                previous, nxt = arrows(d)
                self.assertEqual((previous["opacity"], nxt["opacity"]), (prev_opacity, next_opacity))
                created = created_at(d, "HandBackMehndi")
                self.assertEqual(len(events_after(d, created, type="sound", file="TapButton.mp3")), sounds)

    def test_a_new_page_grows_in_with_an_elastic_ease(self):
        d = self.run_script(to_level(HAND) + lines("tap @Panel_Next.png#1", "wait 0.3", "dump d.json")).dump("d.json")
        growing = thumbnails(d, HAND)[3:6]
        self.assertEqual([t["actions"] for t in growing], [1, 1, 1])
        self.assertTrue(all(t["scaleX"] > 0 for t in growing))
        self.assertEqual({t["scaleX"] for t in thumbnails(d, HAND)[:3]}, {0})


class DesignChoice(ScriptTest):
    def test_a_choice_puts_the_design_on_both_limbs_and_tints_its_thumbnail(self):
        # mode, taps to reach the design, design
        for mode, paging, design in [(HAND, "", 3), (LEG, NEXT_PAGE, 5)]:
            with self.subTest(mode=mode):
                run = self.run_script(to_level(mode) + paging + taps(MODES[mode][2] % design, 1)
                                      + lines("dump tap.json", "wait 1.1", "dump d.json"))
                tap, d = run.dump("tap.json"), run.dump("d.json")
                _, black, _, look, _ = MODES[mode]
                self.assertEqual(d.globals[look], design)
                self.assertEqual(d.globals["WhichHandMehandiTouch" if mode == LEG else "WhichLegMehandiTouch"], 0)
                self.assertEqual([g["image"] for g in guides(d)], [black % design] * 2)
                colours = [t["color"] for t in thumbnails(d, mode)]
                self.assertEqual(colours, [SELECTED if n == design else WHITE for n in range(1, 11)])
                self.assertEqual(thumb(tap, mode, design)["actions"], 1, "the tapped thumbnail pulses")
                self.assertEqual(thumb(d, mode, design)["scaleX"], 1)
                self.assertEqual(tap.node(image="setting_next.png")["actions"], 2, "the pulse and a second's wait")
                self.assertEqual(d.node(image="setting_next.png")["actions"], 1, "the pulse goes on")
                self.assertEqual(d.node(type="particles", plist="PhaseCompleteParticle.plist")["z"], 1000)
                created = created_at(d, "HandBackMehndi")
                sounds = [e["file"] for e in events_after(d, created, type="sound")]
                self.assertEqual(sounds[-2:], ["TapItem.mp3", "ViewDone.mp3"])

    def test_the_chosen_thumbnail_ignores_taps(self):
        run = self.run_script(to_level(HAND) + taps("HM_MehandiThumb1.png", 1) + lines("dump first.json")
                              + taps("HM_MehandiThumb3.png", 1) + lines("wait 0.5")
                              + taps("HM_MehandiThumb3.png", 1) + lines("dump d.json"))
        first, d = run.dump("first.json"), run.dump("d.json")
        created = created_at(first, "HandBackMehndi")
        self.assertEqual(events_after(first, created, type="sound"), [], "design 1 is chosen from the start")
        self.assertEqual(first.globals["WhichHandMehandiTouch"], 0)
        self.assertEqual(first.node(image="setting_next.png")["actions"], 0)
        self.assertEqual(len(events_after(d, created, type="sound", file="TapItem.mp3")), 1)
        self.assertEqual(d.globals["WhichHandMehandiTouch"], 3)

    def test_choices_within_a_second_celebrate_once(self):
        script = (to_level(HAND) + taps("HM_MehandiThumb3.png", 1) + lines("wait 0.3")
                  + taps("HM_MehandiThumb1.png", 1) + lines("dump second.json", "wait 0.75")
                  + taps("HM_MehandiThumb3.png", 1) + lines("dump third.json", "wait 0.3")
                  + taps("HM_MehandiThumb1.png", 1) + lines("dump fourth.json"))
        run = self.run_script(script)
        second, third, fourth = (run.dump(n) for n in ("second.json", "third.json", "fourth.json"))
        created = created_at(second, "HandBackMehndi")
        # The second choice changes the design all the same.
        self.assertEqual(celebrations(second, created), 1)
        self.assertEqual(second.globals["WhichHandMehandiTouch"], 1)
        self.assertEqual([g["image"] for g in guides(second)], ["HM_BlackMehndi_1.png"] * 2)
        self.assertEqual(thumb(second, HAND, 1)["actions"], 1)
        self.assertEqual(second.node(image="setting_next.png")["actions"], 2, "pulse and the second's wait")
        # 1.05 s after the first: celebrates again, and again only once.
        self.assertEqual(celebrations(third, created), 2)
        self.assertEqual(celebrations(fourth, created), 2)
        self.assertEqual(fourth.globals["WhichHandMehandiTouch"], 1)
        self.assertEqual(len(fourth.nodes(type="particles", plist="PhaseCompleteParticle.plist")), 2)

    def test_a_locked_design_starts_the_video_and_changes_nothing(self):
        for mode, design, paging in [(HAND, 2, ""), (HAND, 6, NEXT_PAGE), (LEG, 3, ""), (LEG, 10, NEXT_PAGE * 3)]:
            with self.subTest(mode=mode, design=design):
                run = self.run_script(to_level(mode) + paging + taps(MODES[mode][2] % design, 1)
                                      + lines("wait 0.5", "dump d.json", "wait 2", "dump back.json"))
                d, back = run.dump("d.json"), run.dump("back.json")
                _, black, _, look, locked = MODES[mode]
                self.assertEqual(d["stack"], ["HandBackMehndi", "LoadingVideo"])
                created = created_at(d, "HandBackMehndi")
                self.assertEqual([e["file"] for e in events_after(d, created, type="sound")
                                  if e["file"] != "TapButton.mp3"], ["TapItem.mp3"])
                self.assertEqual(back["stack"], ["HandBackMehndi"])
                self.assertEqual(back.globals[look], 0)
                self.assertEqual([g["image"] for g in guides(back)], [black % 1] * 2)
                self.assertEqual(thumb(back, mode, 1)["color"], SELECTED)
                self.assertEqual(thumb(back, mode, design)["color"], WHITE)
                self.assertEqual(back.node(image="setting_next.png")["actions"], 0)
                self.assertIs(back.store[locked[design]], True)

    def test_a_design_unlocked_by_a_video_can_be_chosen(self):
        run = self.run_script(to_level(LEG) + unlock_design(LEG, 3) + lines("dump unlocked.json")
                              + taps("LM_MehandiThumb3.png", 1) + lines("dump d.json"))
        unlocked, d = run.dump("unlocked.json"), run.dump("d.json")
        self.assertEqual(overlay(thumb(unlocked, LEG, 3))["opacity"], 0)
        self.assertEqual(overlay(thumb(unlocked, LEG, 8))["opacity"], 255)
        self.assertIs(unlocked.store["LegMehndi_1"], False)
        self.assertIs(unlocked.store["LegMehndi_2"], True)
        self.assertEqual(d.globals["WhichLegMehandiTouch"], 3)
        self.assertEqual(guides(d)[0]["image"], "LM_BlackMehandi_3.png")


class WayOut(ScriptTest):
    def test_the_hand_design_or_none_shows_in_red_on_level_4(self):
        for choice in (None, 3):
            with self.subTest(choice=choice):
                pick = taps("HM_MehandiThumb%d.png" % choice, 1) + lines("wait 0.5") if choice else ""
                run = self.run_script(to_level(HAND) + pick + lines("dump left.json")
                                      + taps("setting_next.png", 1) + lines("wait 6", "dump d.json"))
                left, d = run.dump("left.json"), run.dump("d.json")
                self.assertEqual(left.globals["WhichHandMehandiTouch"], choice or 0)
                self.assertEqual((d["scene"], d.globals["whichLevel"]), ("HandDecoration", 4))
                red = [n for n in d.nodes(type="sprite") if n["image"].startswith("HM_RedMehndi_")]
                self.assertEqual(len(red), 1)
                red = red[0]
                self.assertEqual((red["image"], red["opacity"]),
                                 ("HM_RedMehndi_%d.png" % choice, 255) if choice else ("HM_RedMehndi_1.png", 0))
                self.assertEqual((red["x"], red["y"], red["rotation"]), (408, 574, -55))
                self.assertFloat32(red["scaleX"], 0.85)
                self.assertFloat32(red["scaleY"], 0.85)

    def test_next_asks_for_an_advertisement_only_without_locks_at_creation(self):
        # Unlock every hand design in one visit; a later visit has none left.
        unlock_all = (to_level(HAND) + unlock_design(HAND, 2) + NEXT_PAGE + unlock_design(HAND, 6)
                      + NEXT_PAGE + unlock_design(HAND, 9) + lines("dump unlocked.json")
                      + taps("setting_next.png", 1) + lines("wait 1.2", "dump next.json"))
        fresh = self.run_script(unlock_all)
        again = self.run_script(to_level(HAND) + lines("dump d.json") + taps("setting_next.png", 1)
                                + lines("wait 1.2", "dump next.json"), data=fresh.data_dir)
        unlocked = fresh.dump("unlocked.json")
        self.assertEqual([unlocked.store["HandMehndi_%d" % s] for s in (1, 2, 3)], [False] * 3)
        self.assertEqual([overlay(thumb(again.dump("d.json"), HAND, n))["visible"] for n in (2, 6, 9)], [False] * 3)
        for name, run, label in [("locked at creation", fresh, "Resources are"), ("none locked", again, "Ad is")]:
            with self.subTest(name):
                d = run.dump("next.json")
                self.assertEqual(d["tree"]["class"], "LoadingScreen")
                self.assertEqual(d.node(type="label")["text"], label)
                self.assertEqual(d.globals["whichLevel"], 4)


if __name__ == "__main__":
    main()
