"""The monkey: random events from a seed over the whole game, every rule
kept, and the same seed plays the same game."""
import re

from run_script import ScriptTest, main, slowdown, tarvelle_binary


class Monkey(ScriptTest):
    def run_monkey(self, events, seed):
        import os
        import shutil
        import subprocess
        import tempfile
        work = tempfile.mkdtemp(prefix="tarvelle-monkey-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        proc = subprocess.run([tarvelle_binary(), "--headless", "--data", os.path.join(work, "data"),
                               "--monkey", str(events), "--seed", str(seed)],
                              cwd=work, env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                              capture_output=True, text=True, timeout=slowdown(600))
        return proc

    def test_a_few_seeds_keep_every_rule(self):
        for seed in (1, 2, 3):
            with self.subTest(seed=seed):
                proc = self.run_monkey(400, seed)
                self.assertEqual(proc.returncode, 0, proc.stderr[-3000:])
                self.assertIn("monkey: seed %d: 400 events, every rule kept" % seed, proc.stdout)

    def test_the_same_seed_plays_the_same_game(self):
        logs = []
        for _ in range(2):
            proc = self.run_monkey(150, 9)
            self.assertEqual(proc.returncode, 0, proc.stderr[-3000:])
            logs.append(re.sub(r"data: \S+", "", proc.stderr))
        self.assertEqual(logs[0], logs[1])
        self.assertIn("host:", logs[0], "the events reached the game")


if __name__ == "__main__":
    main()
