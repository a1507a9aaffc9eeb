"""Layout as a player sees it, read from a dump's node tree: where each node
lies on the screen, whether a control can be reached, whether two controls
share ground, whether a decoration sits on what it belongs to.

Boxes are (x, y, w, h) in design units of the screen (origin bottom-left,
y up), the screen being (0, 0, design width, design height). A node's
"rest box" is where it lies with its own rotation taken away while it runs
an action: buttons that wobble or sway are judged where they stand, not by
the corners they sweep (their parents' transforms, the phone scale of the
root layer included, are kept); a node turned for good, without an action,
is judged as turned.
"""
import math

# Dumped floats carry rounding; half a design unit is less than a pixel on
# every window shape the game runs in.
SLACK = 0.5
# Node types whose position is their origin (not their anchor).
LAYERS = ("scene", "layer", "colorLayer")


def _matrix(node):
    """The node's local transform (a, b, c, d, tx, ty): parent = M * local,
    with local points in content coordinates (0..w, 0..h)."""
    w, h = node["size"]
    ax, ay = node["anchor"]
    sx, sy = node["scaleX"], node["scaleY"]
    # Rotation is clockwise in degrees, as on the screen with y up.
    r = -math.radians(node["rotation"])
    cos, sin = math.cos(r), math.sin(r)
    a, b, c, d = cos * sx, sin * sx, -sin * sy, cos * sy
    apx, apy = ax * w, ay * h
    # A layer's position is its origin; other nodes are placed by their anchor.
    x, y = node["x"], node["y"]
    if node["type"] in LAYERS:
        x, y = x + apx, y + apy
    return (a, b, c, d, x - (a * apx + c * apy), y - (b * apx + d * apy))


def _compose(m, n):
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


def _aabb(m, w, h):
    a, b, c, d, tx, ty = m
    xs, ys = [], []
    for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
        xs.append(a * x + c * y + tx)
        ys.append(b * x + d * y + ty)
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


class Placed:
    """A node of the tree with where it lies."""

    def __init__(self, node, parent_matrix, shown, parent=None):
        self.node = node
        self.parent = parent
        self.shown = shown
        self.matrix = _compose(parent_matrix, _matrix(node))
        if node.get("actions", 0):
            still = dict(node, rotation=0)
            self.rest_box = _aabb(_compose(parent_matrix, _matrix(still)), *node["size"])
        else:  # turned for good (an arrow pointing down), not swaying
            self.rest_box = _aabb(self.matrix, *node["size"])
        self.box = _aabb(self.matrix, *node["size"])

    @property
    def name(self):
        n = self.node
        return n.get("image") or n.get("text") or n.get("plist") or n.get("class") or n["type"]


def placed(dump, check=True):
    """Every node of the running scene's tree with its boxes, in tree order.
    The boxes are worked out from the dumped transforms and checked against
    the box the game itself reports, so the two cannot drift apart (check
    False: for a tree changed by the test, to ask where it would lie)."""
    out = []

    def visit(node, parent, shown, up=None):
        shown = shown and node.get("visible", True)
        p = Placed(node, parent, shown, up)
        reported = node["box"]
        if check and any(abs(u - v) > SLACK for u, v in zip(p.box, reported)):
            raise AssertionError("%s: box worked out as %s, the game reports %s"
                                 % (p.name, [round(v, 2) for v in p.box], reported))
        out.append(p)
        for child in node.get("children", []):
            visit(child, p.matrix, shown, p)

    if dump.get("tree"):
        visit(dump["tree"], (1, 0, 0, 1, 0, 0), True)
    return out


def find(dump, image, shown_only=True):
    """The placed nodes showing `image` (shown ones only by default)."""
    return [p for p in placed(dump) if p.node.get("image") == image and (p.shown or not shown_only)]


def one(dump, image, shown_only=True):
    found = find(dump, image, shown_only)
    if len(found) != 1:
        raise AssertionError("%d shown nodes with image %s in scene %s" % (len(found), image, dump.get("scene")))
    return found[0]


def screen(dump):
    w, h = dump["design"]
    return (0.0, 0.0, w, h)


def presented(dump, p):
    """Whether a player is shown the node at all: drawn, of some size, and
    with some part on the screen (a panel parked beside the screen, or
    shrunk to nothing, presents nothing yet)."""
    return p.shown and p.rest_box[2] > SLACK and p.rest_box[3] > SLACK and overlap(p.rest_box, screen(dump)) > 0


def inside(box, outer, slack=SLACK):
    x, y, w, h = box
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def overlap(a, b):
    """The area two boxes share (0 when they only touch)."""
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w * h if w > SLACK and h > SLACK else 0.0


def centre(box):
    return (box[0] + box[2] / 2, box[1] + box[3] / 2)


def union(boxes):
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    return (x0, y0, x1 - x0, y1 - y0)


class LayoutChecks:
    """Assertions for a unittest.TestCase (mixed into ScriptTest users)."""

    def assertReachable(self, dump, controls):
        """Every control (a Placed) is shown and its whole rest box is on the
        screen, so a finger can reach all of it."""
        s = screen(dump)
        for c in controls:
            self.assertTrue(c.shown, "%s is not shown" % c.name)
            self.assertTrue(inside(c.rest_box, s), "%s at %s is not wholly on the %gx%g screen (window %s)"
                            % (c.name, [round(v) for v in c.rest_box], s[2], s[3], dump.get("window")))

    def assertApart(self, controls):
        """No two controls share ground, so a tap means one of them."""
        for i, a in enumerate(controls):
            for b in controls[i + 1:]:
                self.assertEqual(overlap(a.rest_box, b.rest_box), 0.0, "%s %s and %s %s overlap" % (
                    a.name, [round(v) for v in a.rest_box], b.name, [round(v) for v in b.rest_box]))

    def assertCentresFree(self, controls):
        """The middle of each control lies on no other one, so a tap on the
        middle of what a player aims at does that and nothing else (for
        controls of different groups whose edges may meet)."""
        for a in controls:
            for b in controls:
                if a is not b:
                    self.assertFalse(inside((*centre(a.rest_box), 0, 0), b.rest_box, slack=0),
                                     "the middle of %s lies on %s" % (a.name, b.name))

    def assertOn(self, decoration, part, what=""):
        """The decoration's box overlaps the box of the part it belongs to."""
        self.assertGreater(overlap(decoration.rest_box, part), 0.0, "%s %s does not lie on %s %s" % (
            decoration.name, [round(v) for v in decoration.rest_box], what, [round(v) for v in part]))

    def assertCentredOn(self, decoration, part, what=""):
        """The middle of the decoration lies on the part's box: it is worn on
        the part, not beside it with an edge overlapping."""
        self.assertTrue(inside((*centre(decoration.rest_box), 0, 0), part, slack=0),
                        "the middle of %s %s lies off %s %s" % (
                            decoration.name, [round(v) for v in decoration.rest_box], what,
                            [round(v) for v in part]))


# The portrait window shapes the game is laid out for: a tablet, a tall
# phone (phone adaptation on) and a tablet of twice the pixels.
PORTRAITS = ("768x1024", "1080x1920", "1536x2048")
