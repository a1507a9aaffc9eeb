"""Starts that cannot work end at once: one line naming what is wrong and what
to do, exit status 2, and nothing of the game runs (no log line, no store, no
screenshot)."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from run_script import main, slowdown, tarvelle_binary

NO_DISPLAY = {"DISPLAY": None, "WAYLAND_DISPLAY": None, "SDL_VIDEODRIVER": None}


class BadStarts(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tarvelle-bad-start-")
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        self.script = self.file("ok.script", "wait 0.1\nshot shot.png\n")
        self.empty_dir = self.dir("empty")
        self.data = self.dir("data")
        self.store_is_a_folder = self.dir("store-folder")
        os.makedirs(os.path.join(self.store_is_a_folder, "tarvelle.sqlite"))
        self.plain_file = self.file("plain.txt", "not a folder\n")

    def file(self, name, text):
        path = os.path.join(self.tmp, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def dir(self, name):
        path = os.path.join(self.tmp, name)
        os.makedirs(path)
        return path

    def start(self, args, env_changes=None):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        for key, value in (env_changes or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        return subprocess.run([tarvelle_binary()] + args, cwd=self.tmp, env=env, capture_output=True,
                              text=True, timeout=slowdown(60), stdin=subprocess.DEVNULL)

    def headless(self, *args, script=None):
        return ["--headless", "--data", self.data, "--script", script or self.script] + list(args)

    def test_each_bad_start_is_one_line_and_status_2(self):
        missing = os.path.join(self.tmp, "no", "such")
        # /sys takes no new files, not even from root.
        cases = [
            # a window without a display
            ([], NO_DISPLAY,
             r"no display to open a window on \(DISPLAY and WAYLAND_DISPLAY are unset\); "
             r"run with --headless --script FILE"),
            (["--data", self.data], {"DISPLAY": ":987", "WAYLAND_DISPLAY": None, "SDL_VIDEODRIVER": None},
             r"the display \(DISPLAY ':987'\) does not answer \(.*\); run with --headless --script FILE"),
            # an asset root without the game's assets
            (self.headless("--assets", self.empty_dir), None,
             r"the asset root '.*/empty' does not hold the game's assets \(no LoadingScreen.png\); "
             r"give --assets the folder the art pack was drawn into"),
            (self.headless("--assets", missing), None,
             r"the asset root '.*/no/such' does not exist; give --assets"),
            (self.headless("--assets", self.plain_file), None,
             r"the asset root '.*/plain.txt' is a file, not a folder; give --assets"),
            # a data directory that cannot hold the store
            (["--headless", "--data", "/sys/tarvelle-data", "--script", self.script], None,
             r"the data directory '/sys/tarvelle-data' cannot be made \(.+\); "
             r"give --data a folder the game may write to"),
            (["--headless", "--data", "/sys", "--script", self.script], None,
             r"the data directory '/sys' cannot hold the store \(.+\); give --data a folder"),
            (["--headless", "--data", self.plain_file, "--script", self.script], None,
             r"the data directory '.*/plain.txt' is a file, not a folder; give --data a folder"),
            (["--headless", "--data", self.store_is_a_folder, "--script", self.script], None,
             r"the store '.*/store-folder/tarvelle.sqlite' is not a file; move it away or give --data"),
            # a script that is not a readable file
            (self.headless(script=self.empty_dir), None,
             r"the script '.*/empty' is a folder, not a file; give --script a script file, "
             r"or - for standard input"),
            (self.headless(script=missing), None,
             r"the script '.*/no/such' does not exist; give --script a script file"),
            (self.headless(script="/dev/null"), None,
             r"the script '/dev/null' is not a regular file; give --script"),
        ]
        for args, env, message in cases:
            with self.subTest(args=args, env=env):
                run = self.start(args, env)
                self.assertEqual(run.returncode, 2, run.stderr)
                lines = run.stderr.splitlines()
                self.assertEqual(len(lines), 1, run.stderr)
                self.assertRegex(lines[0], "^tarvelle: " + message)
                self.assertEqual(run.stdout, "")
                self.assertFalse(os.path.exists(os.path.join(self.tmp, "shot.png")))
                self.assertFalse(os.path.exists(os.path.join(self.data, "tarvelle.sqlite")))

    @unittest.skipIf(os.geteuid() == 0, "root writes into read-only folders and files")
    def test_read_only_places_are_bad_starts_for_a_user(self):
        locked = self.dir("locked")
        store_dir = self.dir("locked-store")
        store = os.path.join(store_dir, "tarvelle.sqlite")
        self.file("locked-store/tarvelle.sqlite", "")
        os.chmod(locked, 0o555)
        os.chmod(store, 0o444)
        self.addCleanup(os.chmod, locked, 0o755)
        for data, message in [(locked, r"the data directory '.*/locked' cannot hold the store"),
                              (store_dir, r"the store '.*/tarvelle.sqlite' cannot be written")]:
            with self.subTest(data=data):
                run = self.start(["--headless", "--data", data, "--script", self.script])
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertRegex(run.stderr.strip(), "^tarvelle: " + message)

    def test_a_headless_run_without_data_starts_fresh_every_time_and_leaves_nothing(self):
        # The first launch seeds the tool locks; a second launch on the same
        # store would not, and its dump would differ.
        script = self.file("twice.script", "wait 5.5\ndump title.json\n")
        dumps, places = [], []
        for _ in range(2):
            run = self.start(["--headless", "--script", script])
            self.assertEqual(run.returncode, 0, run.stderr)
            places.append(re.search(r"data: (\S+)", run.stderr).group(1))
            with open(os.path.join(self.tmp, "title.json"), encoding="utf-8") as f:
                dumps.append(f.read())
        self.assertEqual(dumps[0], dumps[1])
        self.assertNotEqual(places[0], places[1])
        for path in places:
            self.assertFalse(os.path.exists(path), path)

if __name__ == "__main__":
    main()
