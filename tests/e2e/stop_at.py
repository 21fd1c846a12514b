#!/usr/bin/env python3
"""stop_at.py <signal:folder:pattern>... -- <command...>: for each case in
turn, runs the command in FOLDER, with SIGINT and SIGXFSZ at their defaults as
a user's shell has them, and sends it SIGNAL (TERM, INT, KILL) as soon as a
file whose path matches PATTERN (fnmatch) appears under FOLDER. Prints one
line a case: "stopped" or "ended" (the command ended before the file
appeared), then the exit status as a shell gives it (128 + the signal for a
program ended by one)."""
import fnmatch
import os
import signal
import subprocess
import sys
import time


def default_signals():
    for s in (signal.SIGINT, signal.SIGXFSZ):
        signal.signal(s, signal.SIG_DFL)


def appeared(folder, pattern):
    for root, _, files in os.walk(folder):
        if any(fnmatch.fnmatch(os.path.join(root, f), pattern) for f in files):
            return True
    return False


def stop_at(name, folder, pattern, command):
    run = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, preexec_fn=default_signals)
    stopped = False
    while run.poll() is None:
        if appeared(folder, pattern):
            run.send_signal(getattr(signal, "SIG" + name))
            stopped = True
            break
        time.sleep(0.0002)
    status = run.wait()
    print("stopped" if stopped else "ended", 128 - status if status < 0 else status, flush=True)


def main():
    split = sys.argv.index("--")
    for case in sys.argv[1:split]:
        name, folder, pattern = case.split(":", 2)
        stop_at(name, folder, pattern, sys.argv[split + 1:])


main()
