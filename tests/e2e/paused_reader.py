#!/usr/bin/python3
"""Reads the CLIPBOARD as UTF8_STRING in pieces (INCR), and stops after the first piece until
another program owns the clipboard; then reads the rest from the old owner, as ICCCM allows,
and writes every byte to standard output.

Prints "ready" to standard error once it has the first piece. Ends with status 1 and a message
if the text does not come in pieces, or if the owner stops sending for 10 s.
"""
import sys
import time

from Xlib import X, display

import xwait
from xwait import fail

d = display.Display()
root = d.screen().root
CLIPBOARD = d.intern_atom("CLIPBOARD")
UTF8_STRING = d.intern_atom("UTF8_STRING")
INCR = d.intern_atom("INCR")
PROPERTY = d.intern_atom("_PAUSED_READER")


def next_event(matches):
    e = xwait.next_event(d, matches, 10)
    if e is None:
        fail("the owner stopped sending")
    return e


def next_piece(window):
    next_event(lambda e: e.type == X.PropertyNotify and e.atom == PROPERTY and
               e.state == X.PropertyNewValue)
    got = window.get_full_property(PROPERTY, X.AnyPropertyType)
    window.delete_property(PROPERTY)
    return got.value if got else b""


window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
                            event_mask=X.PropertyChangeMask)
owner = d.get_selection_owner(CLIPBOARD)
window.convert_selection(CLIPBOARD, UTF8_STRING, PROPERTY, X.CurrentTime)
next_event(lambda e: e.type == X.SelectionNotify)
first = window.get_full_property(PROPERTY, X.AnyPropertyType)
if first is None or first.property_type != INCR:
    fail("the text did not come in pieces")
window.delete_property(PROPERTY)
text = bytearray(next_piece(window))
print("ready", file=sys.stderr, flush=True)

deadline = time.monotonic() + 30
while d.get_selection_owner(CLIPBOARD) == owner:
    if time.monotonic() > deadline:
        fail("nobody else took the clipboard")
    time.sleep(0.05)

while True:
    piece = next_piece(window)
    if not piece:
        break
    text += piece
sys.stdout.buffer.write(text)
