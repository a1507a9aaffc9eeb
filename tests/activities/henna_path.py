"""From level 3 to level 8 through the next buttons, as a player on a fresh
installation goes: each next button opens the following level (without an
advertisement while its level had locks) and the choices made on the way
are there in the look state of the levels that show them."""
from run_script import ScriptTest, main

from levels import lines, taps, to_level

# Level, its scene, a choice there (a tool or thumbnail to tap, with its
# own pause), the level the next button opens.
PATH = [
    (3, "HandBackMehndi", taps("HM_MehandiThumb3.png", 1), 4),
    (4, "HandDecoration", taps("HD_PanelTool2.png", 1, every=0.45), 5),
    (5, "HandBackMehndi", taps("LM_MehandiThumb2.png", 1), 6),
    (6, "LegDecoration", taps("LD_PanelTool3.png", 1, every=0.45), 7),
    (7, "KamarBandh", taps("KB_Thumb2.png", 1, every=0.45), 8),
]
ARRIVE = 6  # the press, the loading screen and its fades, the listeners


class HennaPath(ScriptTest):
    def test_the_next_buttons_lead_from_level_3_to_level_8_with_the_choices_kept(self):
        script = to_level(3)
        for level, _, choice, _ in PATH:
            script += (lines("dump at%d.json" % level) + choice + taps("setting_next.png", 1)
                       + lines("wait 1.2", "dump leaving%d.json" % level, "wait %g" % (ARRIVE - 1.2)))
        script += lines("dump at8.json")
        run = self.run_script(script)
        for level, scene, _, next_level in PATH:
            with self.subTest(level=level):
                here, leaving = run.dump("at%d.json" % level), run.dump("leaving%d.json" % level)
                self.assertEqual((here["scene"], here.globals["whichLevel"]), (scene, level))
                self.assertEqual(leaving["tree"]["class"], "LoadingScreen")
                self.assertEqual(leaving.globals["whichLevel"], next_level)
                self.assertEqual(leaving.node(type="label")["text"], "Resources are", "locks at creation: no ad")
        # The hand design of level 3 is on level 4's hand, in red.
        red = run.dump("at4.json").node(image="HM_RedMehndi_3.png")
        self.assertEqual(red["opacity"], 255)
        self.assertEqual(run.dump("at5.json").node(image="Leg_Front.png")["x"], 581, "level 5 shows the legs")

        end = run.dump("at8.json")
        self.assertEqual((end["scene"], end.globals["whichLevel"]), ("DressupView", 8))
        look = end.globals
        self.assertEqual((look["WhichHandMehandiTouch"], look["WhichLegMehandiTouch"]), (3, 2))
        self.assertEqual(look["WhichHandDecorationTouch"][:4], [0, 1, 0, 0])
        self.assertEqual(look["WhichKamarBandhTouch"][:4], [0, 0, 1, 0])


if __name__ == "__main__":
    main()
