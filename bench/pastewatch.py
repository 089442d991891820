#!/usr/bin/python3
"""Times for bench/paste.sh, on the clock the GTK text view's stamps use (CLOCK_MONOTONIC):

pastewatch.py stamp -- COMMAND [ARGS...]
    prints the time in nanoseconds and runs the command in its place, so that the time is
    taken as late before the command as it can be;
pastewatch.py copied -- COMMAND [ARGS...]
    prints "ready" once it listens, then, at the first time a program takes the clipboard
    (CLIPBOARD given an owner, XFixes tells at once), the time in nanoseconds, and runs the
    command in its place. A program that takes the clipboard again when it already has it (a
    new text) counts: the owner's window need not change."""
import os
import sys
import time

from Xlib import display
from Xlib.ext import xfixes


def run(command):
    sys.stdout.flush()
    os.execvp(command[0], command)


# The owner as a number: python-xlib hands a window object, None (0) included.
def owner_id(owner):
    return int(getattr(owner, "id", owner))


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("stamp", "copied") or sys.argv[2] != "--":
        sys.exit("usage: pastewatch.py stamp|copied -- COMMAND [ARGS...]")
    mode, command = sys.argv[1], sys.argv[3:]
    if mode == "stamp":
        print(time.monotonic_ns())
        run(command)
    d = display.Display()
    if not d.has_extension("XFIXES"):
        sys.exit("pastewatch.py: the X server has no XFIXES")
    d.xfixes_query_version()
    clipboard = d.intern_atom("CLIPBOARD")
    d.xfixes_select_selection_input(d.screen().root, clipboard,
                                    xfixes.XFixesSetSelectionOwnerNotifyMask)
    # A round trip: the server has the request before anyone is told that this listens.
    d.sync()
    print("ready", flush=True)
    code, subcode = d.extension_event.SetSelectionOwnerNotify
    while True:
        event = d.next_event()
        if (event.type == code and event.sub_code == subcode and event.selection == clipboard
                and owner_id(event.owner) != 0):
            print(time.monotonic_ns())
            run(command)


main()
