"""Screenshots: a PNG of the window's size showing the frame."""
from pixels import PixelChecks, Picture
from run_script import ScriptTest, main, window_args


class Shot(ScriptTest, PixelChecks):
    def test_a_shot_has_the_window_size_and_a_picture(self):
        for args, size in (([], (768, 1024)), (window_args("600x450"), (600, 450))):
            with self.subTest(args=args):
                run = self.run_script("wait 0.5\nshot frame.png\ndump d.json\n", args=args)
                self.assertEqual(run.png_size("frame.png"), size)
                # The loading screen's background and its second text line,
                # where the tree places them.
                frame, d = Picture(run.path("frame.png")), run.dump("d.json")
                self.assertShows(frame, d, "LoadingScreen.png", fx=0.5, fy=0.4)
                self.assertShows(frame, d, "LoadingText.png", fx=0.3, fy=0.5)

    def test_shots_follow_the_game(self):
        run = self.run_script("wait 0.5\nshot a.png\nshot b.png\nwait 4\nshot c.png\n")
        a, b, c = (run.png_pixels(n)[2] for n in ("a.png", "b.png", "c.png"))
        self.assertEqual(a, b)  # nothing ran between them
        self.assertNotEqual(a, c)  # the loading screen gave way to the title


if __name__ == "__main__":
    main()
