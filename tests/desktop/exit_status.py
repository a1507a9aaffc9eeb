"""Exit status and error lines of the headless driver."""
import os
import re

from run_script import ScriptTest, main, window_args


class ExitStatus(ScriptTest):
    def test_a_script_that_ends_normally_exits_0(self):
        run = self.run_script("wait 0.5\n# the end\n")
        self.assertNotIn("line ", run.stderr)

    def test_the_script_may_come_from_stdin(self):
        run = self.run_script("wait 0.1\ndump s.json\n", stdin=True)
        self.assertTrue(run.exists("s.json"))

    def test_bad_lines_fail_with_their_line_number(self):
        # Checked before the game starts: nothing of the script runs.
        cases = [
            ("wait 1\n\njump 3 4\ndump never.json\n", r"^line 3: unknown command 'jump'$"),
            ("# count\nwait soon\n", r"^line 2: bad number 'soon'"),
            ("tap 10\n", r"^line 1: 'tap' wants X Y or @IMAGE\[#N\]$"),
            ("host maybe\n", r"^line 1: unknown host command 'maybe'$"),
        ]
        for script, error in cases:
            with self.subTest(script=script):
                run = self.run_script(script, expect_status=1)
                self.assertRegex(run.stderr.strip().splitlines()[-1], error)
                self.assertFalse(run.exists("never.json"))

    def test_values_the_store_cannot_write_by_the_end_are_one_line_and_status_4(self):
        # A store from an earlier run, then its journal made a folder: the
        # next run can read it but write nothing, up to its end.
        first = self.run_script("wait 0.5\n")
        os.mkdir(os.path.join(first.data_dir, "tarvelle.sqlite-wal"))
        run = self.run_script("wait 0.5\n", data=first.data_dir, expect_status=4)
        lost = [line for line in run.stderr.splitlines() if "lost" in line]
        self.assertEqual(len(lost), 1, run.stderr)
        self.assertIn("tarvelle.sqlite", lost[0])

    def test_tap_on_an_image_that_is_not_shown_fails_at_its_line(self):
        run = self.run_script("""
            dump before.json
            wait 0.5
            tap @NoSuchImage.png
            dump after.json
        """, expect_status=1)
        self.assertRegex(run.stderr, r"(?m)^line 3: no visible node with image 'NoSuchImage.png'$")
        self.assertTrue(run.exists("before.json"))
        self.assertFalse(run.exists("after.json"))

    def test_a_tap_by_image_aims_only_at_what_a_player_can_see(self):
        # Level 1 with its first category open: items 1 and 2 on its first
        # page, the others shrunk to nothing at the same spots. Item 3 is no
        # target; a tap on it once landed on item 1 and put it on.
        to_level_1 = "wait 5\ntap @MS_play-button.png\nwait 6\ntap @Level1.png\nwait 6\n"
        run = self.run_script(to_level_1 + "tap @MV_panel_tools_1.png\nwait 1.2\ndump open.json\n"
                              "tap @MV_panelItem_1_3.png\n", expect_status=1)
        self.assertRegex(run.stderr, r"(?m)^line 9: no visible node with image 'MV_panelItem_1_3.png'$")
        self.assertEqual(run.dump("open.json").node(image="MV_panelItem_1_3.png")["scaleX"], 0)
        run = self.run_script(to_level_1 + "tap @MV_panel_tools_1.png\nwait 1.2\ntap @MV_panelItem_1_2.png\n"
                              "wait 1\ndump d.json\n")
        self.assertEqual(run.dump("d.json").globals["WhichHairTouch"], 2)  # the first category: hair

    def test_an_image_name_with_a_blank_is_named_in_quotes(self):
        to_level_10 = "".join("wait 5\ntap @MS_play-button.png\nwait 6\ntap @Level10.png\nwait 6\n")
        run = self.run_script(to_level_10 + 'tap @"PhotoShoot Next.png"\nwait 0.5\ndump d.json\n')
        backdrop = [n for n in run.dump("d.json").nodes(visible_only=True) if n.get("image", "").startswith(
            "PhotoShoot_Bkg")][0]
        self.assertEqual(backdrop["image"], "PhotoShoot_Bkg2.png")

    def test_a_failing_commands_message_shows_control_bytes_escaped(self):
        run = self.run_script("wait 0.1\ntap @\x1b[2J\x1b]0;owned\x07.png\n", expect_status=1)
        self.assertIn("line 2: no visible node with image '\\x1B[2J\\x1B]0;owned\\x07.png'", run.stderr)
        self.assertNotIn("\x1b", run.stderr)

    def test_tap_past_the_last_match_says_how_many_there_are(self):
        # The loading screen shows three blinking dots, all of them 0.7 s in.
        run = self.run_script("wait 0.7\ndump d.json\n")
        shown = len(run.dump("d.json").nodes(visible_only=True, image="LoadingTextDot.png"))
        self.assertEqual(shown, 3)
        run = self.run_script("wait 0.7\ntap @LoadingTextDot.png#2\ntap @LoadingTextDot.png#3\n",
                              expect_status=1)
        self.assertRegex(run.stderr,
                         r"(?m)^line 3: no visible node #3 with image 'LoadingTextDot.png' \(3 found\)$")

    def test_a_tap_off_the_screen_fails_at_its_line(self):
        # In a landscape window the map keeps its portrait positions: level 9's
        # button (395, 905) lies above the 768 high screen.
        cases = [
            ("1024x768", "tap @Level9.png",
             r"^line 5: 'Level9.png' at \(395, 905\) is off the screen \(1024 x 768\): no finger can tap it$"),
            ("768x1024", "tap 384 1030",
             r"^line 5: the point \(384, 1030\) is off the screen \(768 x 1024\): no finger can tap it$"),
            ("768x1024", "tap -1 500", r"^line 5: the point \(-1, 500\) is off the screen"),
            ("768x1024", "down 768 10", r"^line 5: the point \(768, 10\) is off the screen"),
        ]
        for window, tap, error in cases:
            with self.subTest(window=window, tap=tap):
                run = self.run_script("wait 5\ntap @MS_play-button.png\nwait 4\ndump map.json\n%s\ndump after.json\n"
                                      % tap, args=window_args(window), expect_status=1)
                self.assertRegex(run.stderr.strip().splitlines()[-1], error)
                self.assertEqual(run.dump("map.json")["scene"], "LevelScreen")
                self.assertFalse(run.exists("after.json"))
        # The screen's last row and column still take a tap.
        run = self.run_script("wait 5\ntap @MS_play-button.png\nwait 4\ntap 0 0.01\ntap 767.9 1024\n")
        self.assertNotIn("off the screen", run.stderr)

    def test_unwritable_files_fail_at_their_line(self):
        for command in ("dump", "shot"):
            with self.subTest(command=command):
                run = self.run_script("wait 0.1\n%s no/such/dir/out.file\n" % command,
                                      expect_status=1)
                self.assertRegex(run.stderr, r"(?m)^line 2: cannot write 'no/such/dir/out.file'")

    def test_the_game_leaving_ends_the_script_with_its_status(self):
        # On the title screen the host's back key leaves the app with 0.
        run = self.run_script("""
            wait 4
            dump title.json
            host back
            dump after.json
        """, expect_status=0)
        self.assertEqual(run.dump("title.json")["scene"], "MainScreen")
        self.assertFalse(run.exists("after.json"))
        self.assertIn("line 4 and after are not run", run.stderr)


if __name__ == "__main__":
    main()
