"""The way into a level from launch, and finders for the level scenes' dumps.

From launch the title takes touches after about 4 s and the level map about
2 s after it appears; a chosen level is created about 2.5 s after its button
is tapped. Tests that care about exact times read them from the dump's scene
events instead of counting on these.
"""
import os

from run_script import walk

# Ends just after the level's button on the map was tapped.
TO_THE_LEVEL = """
    wait 5
    tap @MS_play-button.png
    wait 6
    tap @Level{level}.png
"""


def to_level(level, settle=6.0, via=None):
    """Launch, the level map, the level's button, then `settle` seconds, which
    by default leaves the level scene running with its listeners registered.
    via: a lower level whose button is tapped instead, going on from it by
    its next buttons (in a landscape window the map's buttons of levels 8 to
    10 lie above the screen)."""
    if via is None:
        return TO_THE_LEVEL.format(level=level) + "    wait %g\n" % settle
    script = TO_THE_LEVEL.format(level=via) + "    wait 6\n"
    for _ in range(via, level):
        script += "    tap @setting_next.png\n    wait 5\n"
    return script + "    wait %g\n" % max(settle - 5, 0)


def lines(*commands):
    """Script lines, indented like TO_THE_LEVEL."""
    return "".join("    %s\n" % c for c in commands)


def taps(image, times, every=0.0):
    """`times` taps of a sprite, `every` seconds apart."""
    out = []
    for _ in range(times):
        out.append("tap @%s" % image)
        if every:
            out.append("wait %g" % every)
    return lines(*out)


def created_at(dump, scene_class):
    """Time of the last scene change that brought in `scene_class`."""
    times = [e["t"] for e in dump.events(type="scene", to=scene_class) if e["op"] in ("run", "replace")]
    if not times:
        raise AssertionError("no %s was created (scene events %s)" % (scene_class, dump.scene_changes()))
    return times[-1]


def events_after(dump, t, **filters):
    return [e for e in dump.events(**filters) if e["t"] >= t]


def scene_layer(dump):
    """The running scene's own layer (the node that carries its class)."""
    for node in dump["tree"]["children"]:
        if node.get("class") == dump["scene"]:
            return node
    raise AssertionError("no layer of class %s in the tree" % dump["scene"])


def child(node, **filters):
    """The only direct child of `node` matching the filters."""
    found = [c for c in node["children"] if all(c.get(k.rstrip("_")) == v for k, v in filters.items())]
    if len(found) != 1:
        raise AssertionError("%d children with %s" % (len(found), filters))
    return found[0]


def panel_button(dump, panel):
    return dump.node(image="GV_PanelButton%d.png" % panel)


def lock_overlay(dump, panel):
    """The lock overlay on a garland panel button, or None."""
    found = [c for c in panel_button(dump, panel)["children"] if c.get("image") == "VideoLock.png"]
    return found[0] if found else None


def character_layer(dump):
    return child(scene_layer(dump), type="layer", z=5)


def garland(dump, panel):
    """The panel's garland on the bride (whatever design it shows)."""
    prefix = "GV_Panel%d_UI" % panel
    found = [n for n in character_layer(dump)["children"] if n.get("image", "").startswith(prefix)]
    if len(found) != 1:
        raise AssertionError("%d garlands of panel %d" % (len(found), panel))
    return found[0]


def design_shown(dump, panel):
    """The design number on the bride for a panel, 0 while it is hidden."""
    g = garland(dump, panel)
    if not g["visible"]:
        return 0
    return int(g["image"][len("GV_Panel%d_UI" % panel):-len(".png")])


def emitters(dump, plist):
    return [n for n in walk(dump["tree"]) if n.get("plist") == plist]


def unlock(panel):
    """Tap a locked garland panel, let the loading video ask for its video,
    report the reward and come back to the level."""
    return lines("tap @GV_PanelButton%d.png" % panel, "wait 1.04", "host reward", "wait 0.5")


# The scene class each level's route code opens.
SCENES = {1: "MakeupView", 2: "GajraView", 3: "HandBackMehndi", 4: "HandDecoration", 5: "HandBackMehndi",
          6: "LegDecoration", 7: "KamarBandh", 8: "DressupView", 9: "MenDressup", 10: "PhotoShoot"}

# The lock keys a first launch sets, per level: key format and last slot
# (slots 1 to last). Level 8 also shows level 1's hair and jewellery under
# level 1's keys.
LOCKS = {1: ("MakeupView_%d", 30), 2: ("GajraView_%d", 2), 3: ("HandMehndi_%d", 3),
         4: ("HandDecoration_%d", 2), 5: ("LegMehndi_%d", 4), 6: ("LegDecoration_%d", 2),
         7: ("KamarBandh_%d", 2), 8: ("DressupView_%d", 4), 9: ("MenDressup_%d", 10)}


def every_lock_key():
    return [fmt % slot for fmt, last in LOCKS.values() for slot in range(1, last + 1)]


def store_locks(data_dir, locked):
    """Leaves the store of an earlier launch as rewarded videos would have:
    every lock key false except those in `locked`."""
    import sqlite3  # the store file is SQLite, table kv(key, type, value)

    db = sqlite3.connect(os.path.join(data_dir, "tarvelle.sqlite"))
    with db:
        db.executemany("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, 'bool', ?)",
                       [(key, 1 if key in locked else 0) for key in every_lock_key()])
    db.close()
