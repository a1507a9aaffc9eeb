#!/usr/bin/env python3
"""A still window's cost: frames drawn per second and the process's CPU.

Starts the runner in a window (under xvfb-run when there is no display),
lets the scene settle, then counts for a while the frames it drew (the
--stats lines with draw calls) and the CPU time the process used.

    bench/window/idle_window.py [--runner build/desktop/tarvelle]
        [--settle S] [--seconds S] [--tap X,Y ...]

--tap clicks window points (xdotool; the virtual screen is the window's
size) before settling, to reach a scene:
each tap is followed by --tap-wait seconds. Prints one line of figures.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields (12th and 13th after the name)
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def stats_lines(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The last line may still be on its way.
    return [json.loads(l) for l in text.split("\n")[:-1] if l]


def measure(args):
    data = tempfile.mkdtemp(prefix="tarvelle-idle-")
    stats = os.path.join(data, "stats.jsonl")
    cmd = [args.runner, "--window", args.window, "--data", data, "--offline", "--stats", stats]
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(args.launch)
        for tap in args.tap:
            x, y = tap.split(",")
            # The screen is the window's size, so window points are screen points.
            subprocess.run(["xdotool", "mousemove", x, y, "sleep", "0.2", "click", "1"],
                           check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(args.tap_wait)
        time.sleep(args.settle)
        lines0, cpu0, t0 = len(stats_lines(stats)), cpu_seconds(proc.pid), time.monotonic()
        time.sleep(args.seconds)
        lines = stats_lines(stats)
        cpu1, t1 = cpu_seconds(proc.pid), time.monotonic()
        if proc.poll() is not None:
            sys.exit("the runner ended early")
        span = t1 - t0
        window = lines[lines0:]
        drawn = sum(1 for l in window if l["draws"] > 0)
        scene = window[-1]["scene"] if window else (lines[-1]["scene"] if lines else "?")
        print(f"scene {scene}: {drawn / span:.2f} frames drawn/s, {len(window) / span:.1f} frames run/s, "
              f"CPU {100 * (cpu1 - cpu0) / span:.1f} % of a core over {span:.1f} s")
    finally:
        proc.terminate()
        proc.wait()
        shutil.rmtree(data, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--runner", default=os.path.join(ROOT, "build", "desktop", "tarvelle"))
    p.add_argument("--window", default="768x1024")
    p.add_argument("--launch", type=float, default=7.0, help="seconds from start to the title")
    p.add_argument("--tap", action="append", default=[], help="X,Y in window pixels")
    p.add_argument("--tap-wait", type=float, default=4.0)
    p.add_argument("--settle", type=float, default=3.0)
    p.add_argument("--seconds", type=float, default=10.0)
    args = p.parse_args()
    if not os.environ.get("DISPLAY") and not os.environ.get("TARVELLE_IDLE_UNDER_XVFB"):
        env = dict(os.environ, TARVELLE_IDLE_UNDER_XVFB="1")
        screen = "-screen 0 %sx24" % args.window
        sys.exit(subprocess.call(["xvfb-run", "-a", "-s", screen, sys.executable,
                                  os.path.abspath(__file__)] + sys.argv[1:], env=env))
    measure(args)


if __name__ == "__main__":
    main()
