"""Ways through the navigation screens shared by the screen scenarios, and
finders for what they leave in a dump.

Times on a default launch (portrait 768 x 1024, frames of 1/60 s): the first
loading screen runs from the first frame and fades to the title screen 2 s
later; the title takes touches 2 s after that (about 4.02 s in). Its play
button opens the map through a loading screen with an interstitial; the map
takes touches 2 s after it was created (about 8.58 s in). A level chosen
there opens 0.5 s after the tap, through a loading screen of 2 s.
"""

FRAME = 1 / 60

# Ends on the title screen, touches taken (t = 5).
TITLE = "wait 5\n"
# Ends on the level map, touches taken (t = 9).
MAP = TITLE + "tap @MS_play-button.png\nwait 4\n"


def level(number):
    """Ends on the scene of a level chosen on the map, touches taken (t = 14)."""
    return MAP + "tap @Level%d.png\nwait 5\n" % number


def layer(dump):
    """The running scene's screen layer (the scene's one child)."""
    return dump["tree"]["children"][0]


def sprite(dump, image, index=0):
    return dump.node(index, image=image)


def scene_events(dump, to=None, op=None, after=-1.0):
    """Scene events later than `after`, optionally only of one op or target."""
    return [e for e in dump.events(type="scene")
            if e["t"] > after and (to is None or e["to"] == to) and (op is None or e["op"] == op)]


def entered(dump, cls, after=-1.0):
    """The time the first scene of class `cls` later than `after` came in."""
    found = scene_events(dump, to=cls, after=after)
    if not found:
        raise AssertionError("no scene %s after t=%g: %s" % (cls, after, dump.scene_changes()))
    return found[0]["t"]


def host_calls(dump, after=-1.0):
    """(method, time) of the host calls at or after `after`."""
    return [(e["method"], e["t"]) for e in dump.events(type="host") if e["t"] >= after]


def host_methods(dump, after=-1.0):
    return [m for m, _ in host_calls(dump, after)]


def sounds(dump, after=-1.0):
    return [e["file"] for e in dump.events(type="sound") if e["t"] >= after]
