"""Every level's hand-over to the next, as a player meets it: the next
button leads from level n to level n + 1 and sets whichLevel, and its
loading screen brings an advertisement exactly when no slot of the level
was locked when the level was created, whatever was unlocked earlier and
in which order."""
from run_script import ScriptTest, main

from levels import LOCKS, SCENES, lines, store_locks, to_level

AD = ["isConnectedToInternet", "ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"]
# The next button's press ends 0.4 s after the tap; its loading screen fades
# in for 1 s, takes its advertisement 1 s after it came and hands over
# within 2 s; the next level is running by 3 s after that.
NEXT = lines("dump level.json", "tap @setting_next.png", "wait 1.2", "dump next.json", "wait 2",
             "dump after.json", "wait 3", "dump arrived.json")


def rows(level):
    """(name, lock keys still locked when the level is created, None for a
    fresh installation; whether the next button brings an advertisement)."""
    fmt, last = LOCKS[level]
    return [
        ("fresh installation", None, False),
        # Earlier launches unlocked all but one slot: the one left is the
        # first slot in one row and the last in the other, so neither the
        # first lock nor the last decides alone.
        ("only slot 1 still locked", {fmt % 1}, False),
        ("only slot %d still locked" % last, {fmt % last}, False),
        ("every slot unlocked", set(), True),
    ]


class Handover(ScriptTest):
    def test_next_leads_on_and_asks_for_an_advertisement_only_without_a_lock_at_creation(self):
        for level in range(1, 10):
            for name, locked, with_ad in rows(level):
                with self.subTest(level=level, store=name):
                    data = None
                    if locked is not None:
                        data = self.run_script("wait 0.1\n").data_dir  # the first launch seeds
                        store_locks(data, locked)
                    run = self.run_script(to_level(level) + NEXT, data=data)
                    d = run.dump("level.json")
                    self.assertEqual((d["scene"], d.globals["whichLevel"]), (SCENES[level], level))
                    if locked is not None:
                        self.assertEqual({k for k, v in d.store.items() if "_" in k and v is True}, locked)

                    nxt = run.dump("next.json")
                    self.assertEqual(nxt["tree"]["class"], "LoadingScreen")
                    self.assertEqual(nxt.globals["whichLevel"], level + 1)
                    arrived = run.dump("arrived.json")
                    self.assertEqual(arrived["stack"], [SCENES[level + 1]])
                    self.assertEqual(arrived.globals["whichLevel"], level + 1)
                    pressed = [e["t"] for e in nxt.events(type="sound", file="TapButton.mp3")][-1]
                    calls = [e["method"] for e in run.dump("after.json").events(type="host") if e["t"] >= pressed]
                    self.assertEqual(nxt.node(type="label")["text"], "Ad is" if with_ad else "Resources are")
                    self.assertEqual(calls, AD if with_ad else [])


if __name__ == "__main__":
    main()
