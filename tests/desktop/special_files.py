"""`shot`, `dump` and `--stats` to paths that are no plain file: through a
symlink to where it points (the link stays), to a FIFO only while someone
reads it, never waiting for ever on one nobody reads and never replacing it;
a write that fails is said and ends the run non-zero; the store's own files
are never written over."""
import os
import shutil
import stat
import tempfile
import threading

from run_script import ScriptTest, main


def read_in_background(fifo):
    """Starts a reader of `fifo`; join() the thread, then the list holds what it read."""
    got = []

    def read_all():
        with open(fifo, "rb") as f:
            got.append(f.read())
    reader = threading.Thread(target=read_all)
    reader.start()
    return reader, got


class SpecialFiles(ScriptTest):
    def test_links_are_written_through_and_fifos_only_with_a_reader(self):
        for command, magic in (("dump", b"{"), ("shot", b"\x89PNG")):
            with self.subTest(command=command):
                work = self.make_dir()
                target = os.path.join(work, "target.out")
                with open(target, "w") as f:
                    f.write("old")
                link = os.path.join(work, "link.out")
                os.symlink(target, link)
                lonely = os.path.join(work, "lonely.fifo")
                os.mkfifo(lonely)
                read = os.path.join(work, "read.fifo")
                os.mkfifo(read)
                reader, got = read_in_background(read)

                run = self.run_script("wait 0.1\n%s %s\n%s %s\n" % (command, link, command, read))
                reader.join(30)
                self.assertTrue(os.path.islink(link), "the link stays a link")
                with open(target, "rb") as f:
                    self.assertTrue(f.read().startswith(magic))
                self.assertTrue(got and got[0].startswith(magic), "the reader got it all")
                self.assertTrue(stat.S_ISFIFO(os.stat(read).st_mode))

                run = self.run_script("wait 0.1\n%s %s\n" % (command, lonely), expect_status=1)
                self.assertRegex(run.stderr, r"(?m)^line 2: cannot write '%s': nobody reads the FIFO" % lonely)
                self.assertTrue(stat.S_ISFIFO(os.stat(lonely).st_mode), "never replaced")

    def test_the_statistics_file_is_opened_as_shot_and_dump_are(self):
        work = self.make_dir()
        lonely = os.path.join(work, "lonely.fifo")
        os.mkfifo(lonely)
        run = self.run_script("wait 0.1\n", args=["--stats", lonely], expect_status=2)
        self.assertRegex(run.stderr, r"(?m)^tarvelle: cannot write the statistics file '%s': nobody reads the FIFO$"
                         % lonely)
        self.assertTrue(stat.S_ISFIFO(os.stat(lonely).st_mode), "never replaced")
        # A full disk: the lines cannot be written, which the end of the run says.
        run = self.run_script("wait 0.2\n", args=["--stats", "/dev/full"], expect_status=1)
        self.assertRegex(run.stderr, r"(?m)^tarvelle: cannot write the statistics file '/dev/full': No space left")
        # With a reader the lines arrive.
        read = os.path.join(work, "read.fifo")
        os.mkfifo(read)
        reader, got = read_in_background(read)
        self.run_script("wait 0.2\n", args=["--stats", read])
        reader.join(30)
        self.assertTrue(got and got[0].count(b"\n") >= 10, got)

    def test_no_output_is_written_over_the_store(self):
        first = self.run_script("wait 0.5\n")
        store = os.path.join(first.data_dir, "tarvelle.sqlite")
        with open(store, "rb") as f:
            before = f.read()
        for command in ("dump", "shot"):
            with self.subTest(command=command):
                for target in (store, store + "-wal", os.path.join(first.data_dir, ".", "tarvelle.sqlite")):
                    run = self.run_script("wait 0.1\n%s %s\n" % (command, target), data=first.data_dir,
                                          expect_status=1)
                    self.assertRegex(run.stderr, r"(?m)^line 2: cannot write '.*': that is the game's store")
        run = self.run_script("wait 0.1\n", data=first.data_dir, args=["--stats", store], expect_status=2)
        self.assertIn("that is the game's store", run.stderr)
        with open(store, "rb") as f:
            self.assertTrue(f.read().startswith(b"SQLite format 3"))
        self.assertEqual(len(before) > 0, True)

    def make_dir(self):
        d = tempfile.mkdtemp(prefix="tarvelle-special-")
        self.addCleanup(shutil.rmtree, d, ignore_errors=True)
        return d


if __name__ == "__main__":
    main()
