"""Pixel checks where a dump cannot tell: whether what the tree says is
there is also what the player sees.

A known point: a place in a sprite's own picture (an opaque texel in a flat
patch of its image file, near the place asked for), carried through
the sprite's transform from the dump to the window. In a frame taken at the
same moment as the dump, the window shows that texel's colour there unless
something is drawn over it or the sprite is not drawn at all.
"""
import math
import os

from layout import placed
from run_script import asset_root, png_pixels

# Per channel: the flat patch keeps filtering and blending within this.
TOLERANCE = 10


def asset_path(name):
    """An image of the art pack the runner was built with."""
    path = os.path.join(asset_root(), name)
    if not os.path.exists(path):
        raise AssertionError("no art pack image %s (set TARVELLE_ASSETS to the asset root)" % path)
    return path


class Picture:
    def __init__(self, path):
        self.width, self.height, self.rows = png_pixels(path)

    def rgba(self, x, y):
        r = self.rows[y]
        return tuple(r[x * 4:x * 4 + 4])

    def rgb(self, x, y):
        return self.rgba(x, y)[:3]


def near(a, b, tolerance=TOLERANCE):
    return all(abs(u - v) <= tolerance for u, v in zip(a, b))


_images = {}


def _image(name):
    if name not in _images:
        _images[name] = Picture(asset_path(name))
    return _images[name]


def flat_texel(image, fx=0.5, fy=0.5, radius=2):
    """An opaque texel near (fx, fy) (fractions of the image, from the
    top-left), the first found on square rings around it, whose
    (2 radius + 1)^2 neighbours are all opaque and of nearly its colour."""
    pic = _image(image)
    cx, cy = round(fx * (pic.width - 1)), round(fy * (pic.height - 1))

    def flat(tx, ty):
        if not (radius <= tx < pic.width - radius and radius <= ty < pic.height - radius):
            return None
        c = pic.rgba(tx, ty)
        if c[3] != 255:
            return None
        for j in range(-radius, radius + 1):
            for i in range(-radius, radius + 1):
                if not near(pic.rgba(tx + i, ty + j), c, 6):
                    return None
        return c[:3]

    for ring in range(max(pic.width, pic.height)):
        for ty in range(cy - ring, cy + ring + 1):
            step = 1 if ty in (cy - ring, cy + ring) else 2 * ring or 1
            for tx in range(cx - ring, cx + ring + 1, step):
                c = flat(tx, ty)
                if c is not None:
                    return tx, ty, c
    raise AssertionError("%s has no flat opaque patch" % image)


def window_pixel(dump, point):
    """The window pixel (column, row from the top) of a design point."""
    (dw, dh), (ww, wh) = dump["design"], dump["window"]
    x, y = point
    return int(x * ww / dw), int(wh - y * wh / dh)


def known_point(dump, image, index=0, fx=0.5, fy=0.5):
    """(window pixel, expected colour, description) of a known point of the
    index-th shown sprite showing `image`."""
    nodes = [p for p in placed(dump, check=not dump.get("changed")) if p.node.get("image") == image and p.shown]
    if len(nodes) <= index:
        raise AssertionError("no shown sprite #%d with %s in %s" % (index, image, dump.get("scene")))
    p = nodes[index]
    tx, ty, colour = flat_texel(image, fx, fy)
    h = p.node["size"][1]
    a, b, c, d, ox, oy = p.matrix
    lx, ly = tx + 0.5, h - (ty + 0.5)  # content space has y up
    at = window_pixel(dump, (a * lx + c * ly + ox, b * lx + d * ly + oy))
    return at, colour, "%s texel (%d, %d)" % (image, tx, ty)


def drawn_at(placed_node, point, radius=2):
    """Whether the node's own picture is drawn (opaque) at a design point:
    some texel within `radius` of the point's texel is at least half opaque
    (None when the point lies outside the picture)."""
    a, b, c, d, ox, oy = placed_node.matrix
    det = a * d - b * c
    x, y = point[0] - ox, point[1] - oy
    lx, ly = (d * x - c * y) / det, (a * y - b * x) / det
    pic = _image(placed_node.node["image"])
    w, h = placed_node.node["size"]
    tx, ty = int(lx * pic.width / w), int((h - ly) * pic.height / h)
    if not (0 <= tx < pic.width and 0 <= ty < pic.height):
        return None
    return any(pic.rgba(i, j)[3] >= 128
               for j in range(max(ty - radius, 0), min(ty + radius + 1, pic.height))
               for i in range(max(tx - radius, 0), min(tx + radius + 1, pic.width)))


def drawn_points(placed_node, box):
    """The whole design points within `box` at which the node's picture is at
    least half opaque: where a player sees it (one grid for every node, so
    the points of two nodes can be compared)."""
    x0, y0, w, h = box
    out = []
    for y in range(math.ceil(y0), math.floor(y0 + h) + 1):
        for x in range(math.ceil(x0), math.floor(x0 + w) + 1):
            if drawn_at(placed_node, (x, y), radius=0):
                out.append((x, y))
    return out


class PixelChecks:
    def assertShows(self, frame, dump, image, index=0, fx=0.5, fy=0.5):
        """The frame (a Picture) shows the sprite's own colour at a known point."""
        (x, y), colour, what = known_point(dump, image, index, fx, fy)
        self.assertTrue(0 <= x < frame.width and 0 <= y < frame.height, "%s lies off the frame" % what)
        got = frame.rgb(x, y)
        self.assertTrue(near(got, colour), "at (%d, %d) the frame shows %s, not %s of %s"
                        % (x, y, got, colour, what))
