"""Exits 0 when the PNG named on the command line shows a picture: many
colours, no single colour over most of it, and not the magenta checkers the
game draws for a missing image. Otherwise one line saying why, exit 1."""
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "harness"))
from run_script import png_pixels  # noqa: E402


def verdict(path):
    if not os.path.isfile(path) or os.path.getsize(path) == 0:
        return "%s does not exist or is empty" % path
    width, height, rows = png_pixels(path)
    colours = Counter()
    for row in rows[::4]:
        for x in range(0, width * 4, 16):
            colours[row[x:x + 3]] += 1
    total = sum(colours.values())
    top, count = colours.most_common(1)[0]
    magenta = sum(n for c, n in colours.items() if c[0] > 200 and c[1] < 60 and c[2] > 200)
    if len(colours) < 64:
        return "%s is nearly blank (%d colours)" % (path, len(colours))
    if count > total * 0.6:
        return "%s is mostly one colour (%s over %d%%)" % (path, top.hex(), 100 * count // total)
    if magenta > total * 0.2:
        return "%s shows the missing-image checkers (%d%% magenta)" % (path, 100 * magenta // total)
    return ""


if __name__ == "__main__":
    problem = verdict(sys.argv[1])
    if problem:
        print(problem)
        sys.exit(1)
