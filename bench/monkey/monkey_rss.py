#!/usr/bin/env python3
"""Resident memory over a long monkey run: starts the headless runner with
--monkey N --seed S and prints its RSS every few seconds of wall time,
with the events it has played where the run says so, then the first, the
highest and the last reading. A flat run ends near where it began.

    bench/monkey/monkey_rss.py [--events 400000] [--seed 1] [--every 10] [--tarvelle BIN]

Takes long: about 10,000 events a minute of one core in a Release build.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--events", type=int, default=400000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--every", type=float, default=10.0, help="seconds between readings")
    parser.add_argument("--tarvelle", default=os.path.join(here, "..", "..", "build", "desktop", "tarvelle"))
    args = parser.parse_args()
    data = tempfile.mkdtemp(prefix="tarvelle-monkey-rss-")
    # The run's report and log go to a file: a pipe nobody reads while it
    # runs would fill and stop it.
    log = tempfile.TemporaryFile(mode="w+")
    start = time.monotonic()
    proc = subprocess.Popen([args.tarvelle, "--headless", "--data", data, "--monkey", str(args.events),
                             "--seed", str(args.seed)],
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy"),
                            stdout=log, stderr=subprocess.STDOUT, text=True)
    readings = []
    while proc.poll() is None:
        kib = rss_kib(proc.pid)
        if kib is not None:
            readings.append((time.monotonic() - start, kib))
            print("%8.0f s  RSS %7.1f MiB" % (readings[-1][0], kib / 1024), flush=True)
        time.sleep(args.every)
    log.seek(0)
    err = log.read()
    report = [line for line in err.splitlines() if line.startswith("monkey:")]
    print("\n".join(report[:3]) or "(no monkey report; exit status %d)" % proc.returncode)
    if readings:
        first, last = readings[0][1], readings[-1][1]
        high = max(k for _, k in readings)
        print("RSS: first %.1f MiB, highest %.1f MiB, last %.1f MiB over %d events (%.0f s)"
              % (first / 1024, high / 1024, last / 1024, args.events, time.monotonic() - start))
    return proc.returncode


if __name__ == "__main__":
    sys.exit(main())
