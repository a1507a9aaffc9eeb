"""Screenshots: a PNG of the window's size showing the frame."""
from run_script import ScriptTest, main


class Shot(ScriptTest):
    def test_a_shot_has_the_window_size_and_a_picture(self):
        for args, size in (([], (768, 1024)), (["--window", "600x450"], (600, 450))):
            with self.subTest(args=args):
                run = self.run_script("wait 0.5\nshot frame.png\n", args=args)
                self.assertEqual(run.png_size("frame.png"), size)
                width, height, rows = run.png_pixels("frame.png")
                colours = {rows[y][x * 4:x * 4 + 4] for y in range(0, height, 16)
                           for x in range(0, width, 16)}
                self.assertGreater(len(colours), 8, "the frame is (nearly) one colour")

    def test_shots_follow_the_game(self):
        run = self.run_script("wait 0.5\nshot a.png\nshot b.png\nwait 4\nshot c.png\n")
        a, b, c = (run.png_pixels(n)[2] for n in ("a.png", "b.png", "c.png"))
        self.assertEqual(a, b)  # nothing ran between them
        self.assertNotEqual(a, c)  # the loading screen gave way to the title


if __name__ == "__main__":
    main()
