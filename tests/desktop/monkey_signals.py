"""The monkey ended by SIGTERM or SIGINT: it stops between events, says how
far it came, and leaves with the status a shell gives that signal and its
store whole."""
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time

from run_script import ScriptTest, main, slowdown, tarvelle_binary


class MonkeyStopSignals(ScriptTest):
    def test_a_signal_ends_the_monkey_with_its_status(self):
        # signal, exit status
        cases = [(signal.SIGTERM, 143), (signal.SIGINT, 130)]
        for sig, status in cases:
            with self.subTest(signal=sig.name):
                work = tempfile.mkdtemp(prefix="tarvelle-monkey-signal-")
                self.addCleanup(shutil.rmtree, work, ignore_errors=True)
                data = os.path.join(work, "data")
                proc = subprocess.Popen([tarvelle_binary(), "--headless", "--data", data,
                                         "--monkey", "100000000", "--seed", "3"],
                                        cwd=work, env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                time.sleep(slowdown(2.0))
                self.assertIsNone(proc.poll(), "still running when the signal comes")
                proc.send_signal(sig)
                _, err = proc.communicate(timeout=slowdown(30))
                self.assertEqual(proc.returncode, status, err[-3000:])
                self.assertRegex(err, r"monkey: seed 3: \d+ events, every rule kept .*\(stopped by signal %d "
                                      r"before the end\)" % sig.value)
                with sqlite3.connect(os.path.join(data, "tarvelle.sqlite")) as db:
                    self.assertEqual(db.execute("PRAGMA integrity_check").fetchone(), ("ok",))
                    first = db.execute("SELECT value FROM kv WHERE key = 'isFirstLoad'").fetchone()
                self.assertIsNotNone(first, "the first launch's seeding is on the file")


if __name__ == "__main__":
    main()
