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

# Long enough that only the signal ends it. The dump says the reward has
# been handed in.
ENDLESS = "wait 0.1\nhost reward\ndump rewarded.json\n" + "wait 86400\n" * 500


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
                # Until the reward has come (however slow the machine is).
                rewarded = os.path.join(work, "rewarded.json")
                for _ in range(600):
                    if os.path.exists(rewarded) or proc.poll() is not None:
                        break
                    time.sleep(0.05)
                holder.execute("COMMIT")
                holder.close()
                self.assertIsNone(proc.poll(), "still running when the signal comes")
                proc.send_signal(sig)
                _, err = proc.communicate(timeout=slowdown(30))
                self.assertEqual(proc.returncode, status, err)
                with sqlite3.connect(store) as db:
                    row = db.execute("SELECT value FROM kv WHERE key = 'isVideoCompleted'").fetchone()
                self.assertEqual(row, (1,), err)

    def test_a_signal_at_any_moment_of_the_start_ends_the_run_so(self):
        # From the moment the process exists to the first frames: the
        # libraries' own handlers once took the signal during the start.
        work = tempfile.mkdtemp(prefix="tarvelle-signal-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write(ENDLESS)
        for delay in (0.0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.12, 0.2, 0.4):
            for sig, status in ((signal.SIGTERM, 143), (signal.SIGINT, 130)):
                with self.subTest(delay=delay, signal=sig.name):
                    data = os.path.join(work, "data-%g-%d" % (delay, sig))
                    proc = subprocess.Popen([tarvelle_binary(), "--headless", "--data", data, "--script", script],
                                            cwd=work, env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                    time.sleep(delay)
                    proc.send_signal(sig)
                    _, err = proc.communicate(timeout=slowdown(30))
                    store = os.path.join(data, "tarvelle.sqlite")
                    if proc.returncode == -sig:
                        # Before main (the loader still at work): nothing of the game had run.
                        self.assertFalse(os.path.exists(store))
                        continue
                    self.assertEqual(proc.returncode, status, err)
                    with sqlite3.connect(store) as db:
                        row = db.execute("SELECT value FROM kv WHERE key = 'isFirstLoad'").fetchone()
                    self.assertEqual(row, (1,), "the launch's seeding is on the file")


if __name__ == "__main__":
    main()
