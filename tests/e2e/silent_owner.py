#!/usr/bin/python3
"""Takes the CLIPBOARD and never answers a program that asks for it, as a hung or stopped
program does: its requests go unread. Prints "ready" to standard error once it owns the
clipboard, then waits until it is killed."""
import sys
import time

from Xlib import X, Xatom, display

import xwait
from xwait import fail

d = display.Display()
CLIPBOARD = d.intern_atom("CLIPBOARD")
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                       X.CopyFromParent, event_mask=X.PropertyChangeMask)
# Owning a selection takes a time of the server's, which a property change gives.
window.change_property(d.intern_atom("_SILENT_OWNER"), Xatom.STRING, 8, b"")
stamp = xwait.next_event(d, lambda e: e.type == X.PropertyNotify, 10)
if stamp is None:
    fail("no time from the server")
window.set_selection_owner(CLIPBOARD, stamp.time)
if d.get_selection_owner(CLIPBOARD) != window:
    fail("could not take the clipboard")
print("ready", file=sys.stderr, flush=True)
while True:
    time.sleep(60)
