#!/usr/bin/env python3
"""plant_at.py <folder> <pattern> <shell command> -- <command...>: runs the
command in FOLDER, stops it (SIGSTOP) as soon as a file whose path matches
PATTERN (fnmatch) appears under FOLDER, runs the shell command in FOLDER
while it stands still (something planted where the run writes), then lets it
go on to its end. Prints "stopped", "late" (the shell command failed: the run
had gone past the moment before it stood still, as a loaded machine lets it)
or "ended" (the command ended before the file appeared) and the exit status
on a line, then the command's output."""
import os
import signal
import subprocess
import sys
import time

from overlap import appeared


def main():
    split = sys.argv.index("--")
    folder, pattern, planting = sys.argv[1:split]
    command = sys.argv[split + 1:]
    run = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)
    stopped = False
    planted = False
    while run.poll() is None:
        if appeared(folder, pattern):
            run.send_signal(signal.SIGSTOP)
            os.waitpid(run.pid, os.WUNTRACED)
            stopped = True
            planted = subprocess.run(planting, shell=True, cwd=folder, check=False).returncode == 0
            run.send_signal(signal.SIGCONT)
            break
        time.sleep(0.0002)
    output = run.communicate()[0]
    print(("ended" if not stopped else "stopped" if planted else "late"), run.returncode)
    sys.stdout.flush()
    sys.stdout.buffer.write(output)


main()
