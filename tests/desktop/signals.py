"""A headless run ended by SIGTERM or SIGINT: it stops between frames, the
store writes what it holds, and the status is the shell's for that signal."""
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time

from run_script import ScriptTest, main, slowdown, tarvelle_binary

# Long enough that only the signal ends it.
ENDLESS = "wait 0.1\nhost reward\n" + "wait 86400\n" * 500


class StopSignals(ScriptTest):
    def test_a_signal_ends_the_run_with_its_status_and_the_store_written(self):
        # signal, exit status
        cases = [(signal.SIGTERM, 143), (signal.SIGINT, 130)]
        for sig, status in cases:
            with self.subTest(signal=sig.name):
                work = tempfile.mkdtemp(prefix="tarvelle-signal-")
                self.addCleanup(shutil.rmtree, work, ignore_errors=True)
                data = os.path.join(work, "data")
                first = self.run_script("wait 0.1\n", data=data)
                store = os.path.join(first.data_dir, "tarvelle.sqlite")
                script = os.path.join(work, "script.txt")
                with open(script, "w") as f:
                    f.write(ENDLESS)
                # Another process holds the store's lock while the reward
                # comes, so only the last write at the end can store it.
                holder = sqlite3.connect(store, isolation_level=None)
                holder.execute("BEGIN IMMEDIATE")
                proc = subprocess.Popen([tarvelle_binary(), "--headless", "--data", data, "--script", script],
                                        cwd=work, env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                time.sleep(slowdown(1.0))
                holder.execute("COMMIT")
                holder.close()
                self.assertIsNone(proc.poll(), "still running when the signal comes")
                proc.send_signal(sig)
                _, err = proc.communicate(timeout=slowdown(30))
                self.assertEqual(proc.returncode, status, err)
                with sqlite3.connect(store) as db:
                    row = db.execute("SELECT value FROM kv WHERE key = 'isVideoCompleted'").fetchone()
                self.assertEqual(row, (1,), err)


if __name__ == "__main__":
    main()
