#!/usr/bin/env python3
"""The whole game's budget figures, from one headless run of the whole-game
script (tests/playthrough/playthrough.py) with --stats, every frame drawn:

- live texture per scene (its largest) and at the peak of a scene change
  (the largest while the conductor shows a transition), in MiB;
- the longest frame, update, render and the input handled before it
  together, and the longest of each part, in ms, with the frame's scene;
- the longest gap from one frame's start to the next's (the frame before,
  the input and anything else between), with the later frame and its scene,
  as measured and less the time the main thread waited in it for a
  processor (queuedMs: the machine's load, llvmpipe's own threads among it,
  not work of the game's);
- with --over MS, every frame from the title on whose frame or gap (less
  that wait) is longer.

    bench/game/whole_game_stats.py [--runner build/desktop/tarvelle] [--window 768x1024] [--over 8]

Build in Release for timings worth comparing (README, Benchmarks).
"""
import argparse
import collections
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "playthrough"))

import playthrough as pt  # noqa: E402

MIB = 1024.0 * 1024.0


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--runner", default=os.path.join(ROOT, "build", "desktop", "tarvelle"))
    p.add_argument("--window", default="768x1024")
    p.add_argument("--over", type=float, help="list each frame from the title on whose frame or gap is longer (ms)")
    p.add_argument("runner_args", nargs="*", help="more options for the runner (after --)")
    args = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="tarvelle-budget-") as work:
        script = os.path.join(work, "game.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write(pt.build())
        stats = os.path.join(work, "stats.jsonl")
        subprocess.run([args.runner, "--headless", "--window", args.window, "--stats", stats, "--script", script]
                       + args.runner_args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        with open(stats, encoding="utf-8") as f:
            lines = [json.loads(l) for l in f]
    per_scene, targets = collections.OrderedDict(), {}
    for l in lines:
        if l["scene"] != "Transition":
            per_scene[l["scene"]] = max(per_scene.get(l["scene"], 0), l["textureBytes"])
            targets[l["scene"]] = max(targets.get(l["scene"], 0), l.get("targetBytes", 0))
    peak = max((l["textureBytes"] for l in lines if l["scene"] == "Transition"), default=0)
    for scene, b in per_scene.items():
        # Offscreen targets (the photo shoot's capture) are device memory
        # beside the textures: shown apart.
        extra = "  + %.2f MiB of offscreen targets" % (targets[scene] / MIB) if targets[scene] else ""
        print("live texture %-16s %6.2f MiB%s" % (scene, b / MIB, extra))
    print("live texture, largest scene  %6.2f MiB" % (max(per_scene.values()) / MIB))
    print("live texture, scene change   %6.2f MiB (peak)" % (peak / MIB))

    def whole(l):
        return l["updateMs"] + l["renderMs"] + l["touchMs"]

    worst = max(lines, key=whole)
    print("longest frame %.2f ms (frame %d, %s: update %.2f, render %.2f, input %.2f)" %
          (whole(worst), worst["frame"], worst["scene"], worst["updateMs"], worst["renderMs"], worst["touchMs"]))
    for part in ("updateMs", "renderMs", "touchMs", "gapMs"):
        l = max(lines, key=lambda x: x[part])
        print("longest %-8s %.2f ms (frame %d, %s)" % (part, l[part], l["frame"], l["scene"]))
    title = next((i for i, l in enumerate(lines) if l["scene"] == "MainScreen"), 0)
    played = lines[title:]
    gap = max(played, key=lambda x: x["gapMs"])
    print("from the title on: longest frame %.2f ms, longest gap %.2f ms (frame %d, %s)" %
          (max(whole(l) for l in played), gap["gapMs"], gap["frame"], gap["scene"]))

    def worked(l):
        return l["gapMs"] - l["queuedMs"]

    gap = max(played, key=worked)
    print("from the title on: longest gap less its wait for a processor %.2f ms (frame %d, %s; waited %.2f of %.2f)"
          % (worked(gap), gap["frame"], gap["scene"], gap["queuedMs"], gap["gapMs"]))
    print("from the title on: waits for a processor over 1 ms: %d, the longest %.2f ms" %
          (sum(1 for l in played if l["queuedMs"] > 1), max(l["queuedMs"] for l in played)))
    if args.over is not None:
        for l in played:
            if whole(l) > args.over or worked(l) > args.over:
                print("  over: frame %d %s: gap %.2f (waited %.2f), update %.2f, render %.2f, input %.2f, uploads %d"
                      " (%.2f MiB)" % (l["frame"], l["scene"], l["gapMs"], l["queuedMs"], l["updateMs"], l["renderMs"],
                                       l["touchMs"], l["uploads"], l["uploadBytes"] / MIB))
    print("frames %d, uploads %d (%.2f MiB)" % (len(lines), sum(l["uploads"] for l in lines),
                                              sum(l["uploadBytes"] for l in lines) / MIB))


if __name__ == "__main__":
    main()
