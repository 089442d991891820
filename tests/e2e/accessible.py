#!/usr/bin/python3
# Prints what a screen reader reads of a program's windows over AT-SPI: one line "role: name" for
# each window and each element in it that has a name.
# Waits (up to the given seconds) until a window with the given name is there.
# Usage: accessible.py PROGRAM WINDOW-NAME [SECONDS]
import sys
import time

import pyatspi


def windows(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == program:
            yield from (window for window in app if window is not None)


def lines(element):
    for child in element:
        if child is None:
            continue
        if child.name:
            yield "%s: %s" % (child.getRoleName(), child.name)
        yield from lines(child)


def main():
    program, wanted = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + float(sys.argv[3] if len(sys.argv) > 3 else 10)
    while True:
        found = list(windows(program))
        if any(window.name == wanted for window in found):
            break
        if time.monotonic() > deadline:
            names = ", ".join(window.name for window in found) or "none"
            sys.exit("no window named %r of %s (its windows: %s)" % (wanted, program, names))
        time.sleep(0.1)
    for window in found:
        print("%s: %s" % (window.getRoleName(), window.name))
        for line in lines(window):
            print(line)


main()
