"""Runs tarvelle headless on a script and hands the results to a test.

A scenario test is one Python file (no packages beyond the standard library):

    from run_script import ScriptTest, main

    class TitleScreen(ScriptTest):
        def test_play_button_opens_the_level_map(self):
            run = self.run_script('''
                wait 5
                tap @MS_play-button.png
                wait 5
                dump map.json
            ''')
            d = run.dump("map.json")
            self.assertEqual(d["scene"], "LevelScreen")
            self.assertTrue(d.events(type="host", method="ShowFullScreenAd"))

    if __name__ == "__main__":
        main()

Each run gets a fresh temporary directory: the game's --data directory is
<tmp>/data and relative `dump`/`shot` names land in <tmp> (the run's working
directory). Pass data=earlier_run.data_dir to launch again on the same store.
Register the file with tarvelle_script_test() (tests/harness/ScriptTest.cmake);
run it by hand with `python3 file.py --tarvelle build/desktop/tarvelle`.
TARVELLE_KEEP=1 keeps the temporary directories and prints where they are.
Checks as a player would make them live beside this file: layout.py (where
nodes lie on the screen, reachable, apart, on what they belong to) and
pixels.py (known points of a sprite seen in a frame).
"""

import argparse
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest

import png_read



def slowdown(seconds):
    """`seconds` of the build machine's time as the runner's own: longer by
    TARVELLE_SLOWDOWN (set by ctest for a runner under an emulator)."""
    return seconds * float(os.environ.get("TARVELLE_SLOWDOWN") or 1)


_config = {"tarvelle": os.environ.get("TARVELLE_BIN", ""), "script": None, "timeout": slowdown(240)}


def float32(value):
    """The value rounded to the nearest single-precision float."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def png_size(path):
    """(width, height) of a PNG file, read from its header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG file" % path)
    return struct.unpack(">II", head[16:24])


def png_pixels(path):
    """(width, height, rows) of a PNG as 8-bit RGBA; each row is a bytes
    object of width * 4 values."""
    width, height, data = png_read.rgba(path)
    stride = width * 4
    return width, height, [data[y * stride:(y + 1) * stride] for y in range(height)]


def walk(node):
    """The nodes of a dumped tree in tree order (parents before children)."""
    if node is None:
        return
    stack = [node]
    while stack:
        n = stack.pop()
        yield n
        stack.extend(reversed(n.get("children", [])))


def _matches(item, filters):
    for key, want in filters.items():
        key = key.rstrip("_")  # class_=... for "class"
        if item.get(key) != want:
            return False
    return True


class Dump(dict):
    """One `dump` file: the JSON object, with finders."""

    def nodes(self, visible_only=False, **filters):
        """Nodes of the running scene's tree matching every filter, e.g.
        nodes(image="VideoLock.png"), nodes(type="label", text="Ad is").
        visible_only keeps nodes that are visible with all their ancestors."""
        out = []

        def visit(node, shown):
            shown = shown and node.get("visible", True)
            if (shown or not visible_only) and _matches(node, filters):
                out.append(node)
            for child in node.get("children", []):
                visit(child, shown)

        if self.get("tree"):
            visit(self["tree"], True)
        return out

    def node(self, index=0, **filters):
        """The index-th node matching the filters; fails when there is none."""
        found = self.nodes(**filters)
        if len(found) <= index:
            raise AssertionError("no node #%d with %s in scene %s (%d found)"
                                 % (index, filters, self.get("scene"), len(found)))
        return found[index]

    def events(self, **filters):
        """Events matching every filter: events(type="sound", file="TapItem.mp3")."""
        return [e for e in self.get("events", []) if _matches(e, filters)]

    def host_calls(self):
        """The host methods called so far, in order."""
        return [e["method"] for e in self.events(type="host")]

    def sounds(self):
        return [e["file"] for e in self.events(type="sound")]

    def scene_changes(self):
        """(op, to) of every scene event, in order."""
        return [(e["op"], e["to"]) for e in self.events(type="scene")]

    @property
    def store(self):
        return self["store"]

    @property
    def globals(self):
        return self["globals"]


class Run:
    """One finished run of the game."""

    def __init__(self, returncode, stdout, stderr, workdir, data_dir, script):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr
        self.workdir = workdir
        self.data_dir = data_dir
        self.script = script

    def path(self, name):
        return name if os.path.isabs(name) else os.path.join(self.workdir, name)

    def exists(self, name):
        return os.path.exists(self.path(name))

    def dump(self, name):
        path = self.path(name)
        if not os.path.exists(path):
            raise AssertionError("the run wrote no %s (status %d)\nstderr:\n%s"
                                 % (name, self.returncode, self.stderr))
        with open(path, encoding="utf-8") as f:
            return Dump(json.load(f))

    def png_size(self, name):
        return png_size(self.path(name))

    def png_pixels(self, name):
        return png_pixels(self.path(name))

    def warnings(self):
        """The game's warning lines on stderr."""
        return [l for l in self.stderr.splitlines() if l.startswith("[warn]")]

    def describe(self):
        return "status %d\n--- script ---\n%s\n--- stderr ---\n%s" % (
            self.returncode, self.script, self.stderr)


def tarvelle_binary():
    path = _config["tarvelle"]
    if not path or not os.access(path, os.X_OK):
        # A missing runner is a broken build, not a reason to pass quietly.
        raise AssertionError("no runnable tarvelle binary at %r (pass --tarvelle PATH or set TARVELLE_BIN)" % path)
    return path


def asset_root():
    """The art pack the runner was built with: TARVELLE_ASSETS (set by ctest
    from the build's asset root), else the one drawn beside the runner."""
    return os.environ.get("TARVELLE_ASSETS") or os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(tarvelle_binary()))), "assets")


def run_script(script, args=(), data=None, workdir=None, timeout=None, stdin=False, art_set="1"):
    """Runs the binary headless on `script` (text; indentation is removed).
    Returns a Run; the caller removes run.workdir when done (ScriptTest does).
    data: an existing --data directory to reuse (a later launch).
    art_set: the --art-set given unless args give one; None leaves the
    choice to the runner."""
    script = textwrap.dedent(script).strip("\n") + "\n"
    workdir = workdir or tempfile.mkdtemp(prefix="tarvelle-run-")
    data_dir = data or os.path.join(workdir, "data")
    os.makedirs(data_dir, exist_ok=True)
    cmd = [tarvelle_binary(), "--headless", "--data", data_dir]
    # The 1x set unless asked: a large window would otherwise draw the 2x
    # set wherever one has been built, and the pictures would depend on it.
    if art_set and not any(str(a).startswith("--art-set") for a in args):
        cmd += ["--art-set", art_set]
    cmd += list(args)
    if stdin:
        cmd += ["--script", "-"]
    else:
        script_file = os.path.join(workdir, "script.txt")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script)
        cmd += ["--script", script_file]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    proc = subprocess.run(cmd, cwd=workdir, env=env, input=script if stdin else None,
                          capture_output=True, text=True,
                          timeout=timeout or _config["timeout"])
    return Run(proc.returncode, proc.stdout, proc.stderr, workdir, data_dir, script)


def window_args(size):
    """The runner's options for a window of `size` ("WxH") as these tests
    knew it: a window wider than tall laid out on the landscape design
    (--landscape-layout); without that option every window shows the
    portrait game."""
    w, h = (int(v) for v in size.split("x"))
    return ["--window", size] + (["--landscape-layout"] if w > h else [])


_levels = []


def game_levels():
    """The game's levels as the runner lists them (tarvelle --levels), in
    level order: dicts of number, class, route, atlas and label. Asked once."""
    if not _levels:
        out = subprocess.run([tarvelle_binary(), "--levels"], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            number, cls, route, atlas, label = line.split("\t")
            _levels.append({"number": int(number), "class": cls, "route": int(route), "atlas": atlas,
                            "label": label})
    return list(_levels)


def level_numbers():
    return [lv["number"] for lv in game_levels()]


class ScriptTest(unittest.TestCase):
    """Base class of scenario tests: run_script() plus a few assertions."""

    maxDiff = None

    def run_script(self, script=None, args=(), data=None, expect_status=0, stdin=False, art_set="1", timeout=None):
        """Runs a script (text, or the file given to the test with --script)
        and checks the exit status (None: any)."""
        if script is None:
            if not _config["script"]:
                self.fail("no script given (inline text or --script FILE)")
            with open(_config["script"], encoding="utf-8") as f:
                script = f.read()
        run = run_script(script, args=args, data=data, stdin=stdin, art_set=art_set, timeout=timeout)
        if os.environ.get("TARVELLE_KEEP"):
            print("kept %s" % run.workdir, file=sys.stderr)
        else:
            self.addCleanup(shutil.rmtree, run.workdir, ignore_errors=True)
        if expect_status is not None:
            self.assertEqual(run.returncode, expect_status, run.describe())
        return run

    def assertFloat32(self, actual, expected, msg=None):
        """Equal as single-precision floats (the dumps write floats with 9 digits)."""
        self.assertEqual(float32(actual), float32(expected), msg)

    def assertNear(self, actual, expected, tolerance=1e-4, msg=None):
        if not (math.isfinite(actual) and abs(actual - expected) <= tolerance):
            self.fail(msg or "%r is not within %g of %r" % (actual, tolerance, expected))


def main():
    """Entry point of a scenario file: --tarvelle PATH [--script FILE], then
    unittest's own arguments."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--tarvelle", default=_config["tarvelle"])
    parser.add_argument("--script")
    parser.add_argument("--timeout", type=float, default=_config["timeout"])
    known, rest = parser.parse_known_args()
    _config.update(tarvelle=known.tarvelle, script=known.script, timeout=known.timeout)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


class _ScriptOnly(ScriptTest):
    """Used when a test has a script but no check file: the script must end
    with status 0."""

    def test_script_runs_to_its_end(self):
        self.run_script()


if __name__ == "__main__":
    # run_script.py --tarvelle BIN --script FILE: a smoke test of one script.
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--tarvelle", default=_config["tarvelle"])
    parser.add_argument("--script", required=True)
    known, rest = parser.parse_known_args()
    _config.update(tarvelle=known.tarvelle, script=known.script)
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(_ScriptOnly)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
