#!/usr/bin/env python3
"""Remakes draw-scales.txt beside this script: the largest scale each image
of the art pack is drawn at in any scene, from headless runs of the game
with --draw-scales: the whole-game run (tests/playthrough/playthrough.py)
and the few screens it leaves out. Items of one family (MV_Hair1.png,
MV_Hair2.png, ...) are drawn by the same node, so the family's largest
("MV_Hair#.png") stands for its members no run shows.

    tools/artpack/draw_scales.py [--runner build/desktop/tarvelle]

The art tool stores no image at more pixels than this says (never more
than it has); tests/playthrough/drawn_scales.py fails when a scene comes to
draw one larger.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "playthrough"))

import playthrough as pt  # noqa: E402

# What the whole-game run does not show: the title's sound switched off.
EXTRA_RUNS = [
    "wait 5\ntap @Sound-On.png\nwait 1\n",
]

HEADER = """# The largest scale each image is drawn at from one scene's atlas pages, in design units
# per pixel of its full size: atlas ('*' any), name, scale. A family's entry ('#' its
# number) stands for members no run showed there. Each atlas's pages store no image at
# more pixels than this. Remade by tools/artpack/draw_scales.py;
# tests/playthrough/drawn_scales.py says when it is stale.
"""


def family(name):
    m = re.match(r"(.*?)(\d+)(\.[^.]*)$", name)
    return m.group(1) + "#" + m.group(3) if m else None


def drawn(runner, script):
    with tempfile.TemporaryDirectory(prefix="tarvelle-scales-") as work:
        path = os.path.join(work, "game.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        out = os.path.join(work, "scales.txt")
        subprocess.run([runner, "--headless", "--data", os.path.join(work, "data"), "--script", path,
                        "--draw-scales", out], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        with open(out, encoding="utf-8") as f:
            return [(n, sheet, float(s)) for n, sheet, s in (line.rstrip("\n").split("\t") for line in f)]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--runner", default=os.path.join(ROOT, "build", "desktop", "tarvelle"))
    p.add_argument("--assets", default=os.path.join(ROOT, "build", "assets"), help="the pack the runner draws")
    p.add_argument("--out", default=os.path.join(HERE, "draw-scales.txt"))
    args = p.parse_args()
    atlas_of, places = {}, set()  # page -> atlas; (atlas, image)
    with open(os.path.join(args.assets, "pack-index.txt"), encoding="utf-8") as f:
        records = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    for r in records:
        if r[0] == "page" and len(r) >= 7:
            atlas_of[r[1]] = r[5]
    for r in records:
        if r[0] == "image" and r[2] in atlas_of:
            places.add((atlas_of[r[2]], r[1]))
    largest = {}  # (atlas or "*", name or family) -> scale
    def note(key, scale):
        largest[key] = max(largest.get(key, 0.0), scale)
    for script in [pt.build()] + EXTRA_RUNS:
        for name, sheet, scale in drawn(args.runner, script):
            # Drawn at no size (a tween from nothing) says nothing of its size.
            if sheet in atlas_of and scale > 0:
                note((atlas_of[sheet], name), scale)
    seen = set(largest)
    for (atlas, name), scale in list(largest.items()):
        note(("*", name), scale)
        if family(name):
            note((atlas, family(name)), scale)
            note(("*", family(name)), scale)
    # Only the entries a place the runs did not show needs, found as the art
    # tool looks: its atlas's image, family, then any atlas's.
    rows = set(seen)
    for atlas, name in places:
        for key in [(atlas, name), (atlas, family(name)), ("*", name), ("*", family(name))]:
            if key in largest:
                rows.add(key)
                break
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for atlas, name in sorted(rows):
            f.write("%s\t%s\t%.4f\n" % (atlas, name, largest[(atlas, name)]))
    print("%s: %d entries, %d of them images a run drew" % (args.out, len(rows), len(seen)))


if __name__ == "__main__":
    main()
