#!/usr/bin/env python3
"""overlap.py <folder> <pattern> -- <command...>: two runs of one command in
FOLDER overlapped without timing luck. The first is stopped (SIGSTOP) as soon
as a file whose path matches PATTERN (fnmatch) appears under FOLDER; the
second then runs whole while the first stands still; the first is continued
and runs to its end. Prints "stopped" or "ended" (the first ended before the
file appeared), the first's exit status, then the second's exit status and
whether the second left what stood in FOLDER as it was, then its console
output, each on lines of their own: "first <status>", "second <status>",
"untouched" or "changed <paths>", then the second's output."""
import fnmatch
import os
import signal
import subprocess
import sys
import time


def appeared(folder, pattern):
    for root, _, files in os.walk(folder):
        if any(fnmatch.fnmatch(os.path.join(root, f), pattern) for f in files):
            return True
    return False


def snapshot(folder):
    """Every entry under FOLDER: kind, size, inode and modification time."""
    seen = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            s = os.lstat(path)
            seen[path] = (s.st_mode, s.st_size, s.st_ino, s.st_mtime_ns)
    return seen


def main():
    split = sys.argv.index("--")
    folder, pattern = sys.argv[1:split]
    command = sys.argv[split + 1:]
    first = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    stopped = False
    while first.poll() is None:
        if appeared(folder, pattern):
            first.send_signal(signal.SIGSTOP)
            # Stopped indeed before anything is looked at.
            os.waitpid(first.pid, os.WUNTRACED)
            stopped = True
            break
        time.sleep(0.0002)
    before = snapshot(folder)
    second = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    after = snapshot(folder)
    changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
    if stopped:
        first.send_signal(signal.SIGCONT)
    status = first.wait()
    print("stopped" if stopped else "ended")
    print("first", 128 - status if status < 0 else status)
    print("second", second.returncode)
    print("untouched" if not changed else "changed " + " ".join(changed))
    sys.stdout.flush()
    sys.stdout.buffer.write(second.stdout)


if __name__ == "__main__":
    main()
