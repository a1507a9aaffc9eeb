"""What the player sees of each scene, checked on its frames where a dump
cannot tell: at known points of the sprites a dump places there, the frame
shows their own pictures (not hidden behind something, not left undrawn);
and the loading screen's label, drawn in its colour with its shadow."""
from layout import PORTRAITS
from pixels import PixelChecks, Picture, near, window_pixel
from run_script import ScriptTest, main, window_args

# Each scene where it is at rest, one after the other from launch (the way
# to it from the one before): dump and frame of the same moment, and the
# sprites (image, fraction across, fraction down their picture) whose
# pictures must be seen there. Points are picked where nothing else of the
# scene lies over the sprite. PORTRAIT marks a point of portrait windows
# only: the title plate's top edge comes down to 983 in every window, above
# a landscape screen.
PORTRAIT = "portrait only"
SCENES = [
    ("loading", "wait 0.5\n",
     [("LoadingScreen.png", 0.5, 0.4), ("LoadingText.png", 0.3, 0.5), ("LoadingScreen.png", 0.1, 0.5)]),
    ("title", "wait 4.5\n",
     [("MS_background.png", 0.95, 0.45), ("MS_play-button.png", 0.5, 0.5), ("Sound-On.png", 0.5, 0.5),
      ("MS_Title1.png", 0.5, 0.5, PORTRAIT)]),
    ("map", "tap @MS_play-button.png\nwait 4\n",
     [("Levelbg.png", 0.75, 0.75), ("Level2.png", 0.5, 0.5), ("home.png", 0.5, 0.5)]),
    ("gajra", "tap @Level2.png\nwait 5\n",
     [("GV_bg.png", 0.95, 0.45), ("GV_Girl.png", 0.5, 0.5), ("GV_PanelButton2.png", 0.5, 0.5),
      ("setting_next.png", 0.5, 0.5)]),
]

BLACK = (0, 0, 0)


class Frames(ScriptTest, PixelChecks):
    def test_each_scene_shows_its_sprites_where_the_tree_places_them(self):
        self.check_windows(PORTRAITS[:2] + ("1024x768",))

    def test_at_twice_the_pixels_each_scene_shows_its_sprites_where_the_tree_places_them(self):
        # The first portrait shape at twice its pixels: one design unit, two pixels.
        self.check_windows(PORTRAITS[2:])

    def check_windows(self, windows):
        for window in windows:
            with self.subTest(window=window):
                # One run through all four scenes.
                script = "".join(step + "dump %s.json\nshot %s.png\n" % (name, name) for name, step, _ in SCENES)
                run = self.run_script(script, args=window_args(window))
                for name, _, points in SCENES:
                    d, frame = run.dump(name + ".json"), Picture(run.path(name + ".png"))
                    self.assertEqual((frame.width, frame.height), tuple(d["window"]))
                    for image, fx, fy, *only in points:
                        if not (only and d["window"][0] > d["window"][1]):
                            self.assertShows(frame, d, image, fx=fx, fy=fy)


# Each level as it comes (the way on: its next button), with known points
# of its background, its figure and a control besides the settings buttons.
LEVEL_POINTS = {
    1: [("makeup bg.png", 0.9, 0.45), ("SV_Character1.png", 0.5, 0.15), ("MV_panel_tools_1.png", 0.5, 0.5)],
    2: [("GV_bg.png", 0.95, 0.45), ("GV_Girl.png", 0.5, 0.5), ("GV_PanelButton2.png", 0.5, 0.5)],
    3: [("Hand_bg.png", 0.95, 0.3), ("Hand_Front.png", 0.5, 0.9), ("HM_MehandiThumb3.png", 0.5, 0.5)],
    4: [("Hand_bg.png", 0.95, 0.3), ("HD_hand.png", 0.5, 0.5), ("HD_PanelTool1.png", 0.5, 0.5)],
    5: [("Hand_bg.png", 0.95, 0.3), ("Leg_Front.png", 0.5, 0.6), ("LM_MehandiThumb2.png", 0.5, 0.5)],
    6: [("Hand_bg.png", 0.95, 0.3), ("LD_leg.png", 0.5, 0.5), ("LD_PanelTool1.png", 0.5, 0.5)],
    7: [("KB_bg.png", 0.95, 0.3), ("KB_kamarbandh.png", 0.5, 0.5), ("KB_Thumb2.png", 0.5, 0.5)],
    8: [("DV_Bg.png", 0.95, 0.3), ("DV_Dress1.png", 0.5, 0.5), ("DV_Panel_item_2.png", 0.5, 0.5)],
    9: [("MD_Bg.png", 0.95, 0.3), ("MDV_Panel3_UI1.png", 0.5, 0.7), ("MDV_Panel_item_2.png", 0.5, 0.5)],
    10: [("PhotoShoot_Bkg1.png", 0.95, 0.3), ("DV_Dress1.png", 0.5, 0.5), ("MDV_Panel3_UI1.png", 0.5, 0.7),
         ("PhotoShoot Next.png", 0.5, 0.5)],
}


class LevelFrames(ScriptTest, PixelChecks):
    def test_every_level_shows_its_sprites_where_the_tree_places_them(self):
        # From level 1 through every next button to level 10 (so also in a
        # landscape window, where the map's top is out of reach); the third
        # portrait shape is the first at twice the pixels, checked on the
        # screens of Frames.
        script = "wait 5\ntap @MS_play-button.png\nwait 4\ntap @Level1.png\nwait 5\n"
        for level in range(1, 11):
            script += "dump level%d.json\nshot level%d.png\n" % (level, level)
            if level < 10:
                script += "tap @setting_next.png\nwait 5\n"
        for window in PORTRAITS[:2] + ("1024x768",):
            run = self.run_script(script, args=window_args(window))
            for level in range(1, 11):
                with self.subTest(window=window, level=level):
                    d, frame = run.dump("level%d.json" % level), Picture(run.path("level%d.png" % level))
                    self.assertEqual(d.globals["whichLevel"], level)
                    self.assertShows(frame, d, "setting_Menu.png")
                    self.assertShows(frame, d, "Setting_Camera.png" if level == 10 else "setting_next.png")
                    for image, fx, fy in LEVEL_POINTS[level]:
                        self.assertShows(frame, d, image, fx=fx, fy=fy)


class LoadingLabel(ScriptTest):
    def test_the_label_is_drawn_in_its_colour_in_its_box_with_its_shadow_down_and_right(self):
        # The first loading screen, 0.5 s in, before the label starts to
        # shrink, in portrait and landscape. On these windows one design unit
        # is one pixel, so the shadow offset (2, -2) (y up) is 2 pixels right
        # and 2 down (where a unit is two pixels, the magnified letters'
        # edges blur by a pixel and the offset cannot be told to the pixel).
        for window in ("768x1024", "1024x768"):
            with self.subTest(window=window):
                run = self.run_script("wait 0.5\ndump d.json\nshot s.png\n", args=window_args(window))
                d, frame = run.dump("d.json"), Picture(run.path("s.png"))
                label = d.node(type="label", text="Resources are")
                colour = tuple(label["color"])
                x, y, w, h = label["box"]
                left, top = window_pixel(d, (x, y + h))
                right, bottom = window_pixel(d, (x + w, y))
                box = [(px, py) for py in range(top, bottom) for px in range(left, right)]
                text = [p for p in box if near(frame.rgb(*p), colour, 55)]
                # Letters cover a good part of the box...
                self.assertGreater(len(text), len(box) // 20, "the label's %s is not seen in its box" % (colour,))
                # ...and nothing of its colour lies outside it, near by.
                m, e = 20, 4
                around = [(px, py) for py in range(top - m, bottom + m) for px in range(left - m, right + m)
                          if not (left - e <= px < right + e and top - e <= py < bottom + e)]
                self.assertEqual([p for p in around if near(frame.rgb(*p), colour, 55)], [])
                # The shadow is the letters moved by its offset: it shows past
                # them on the right and below, and nowhere past them on the
                # left or above.
                n = 6
                near_box = [(px, py) for py in range(top - n, bottom + n) for px in range(left - n, right + n)]
                dark = [p for p in near_box if near(frame.rgb(*p), BLACK, 40)]
                self.assertGreater(len(dark), len(text) // 10, "no shadow is seen")

                def extent(points):
                    return (min(p[0] for p in points), min(p[1] for p in points),
                            max(p[0] for p in points), max(p[1] for p in points))

                (tl, tt, tr, tb), (dl, dt, dr, db) = extent(text), extent(dark)
                self.assertEqual((dr - tr, db - tb), (2, 2))
                self.assertGreaterEqual(dl, tl)
                self.assertGreaterEqual(dt, tt)


if __name__ == "__main__":
    main()
