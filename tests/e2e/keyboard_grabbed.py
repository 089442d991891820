#!/usr/bin/python3
"""Whether another program holds the X keyboard (an open list or menu that takes the keys, or a
desktop while one of its shortcuts is down): exit status 0 if so, 1 if not. Finding out takes
the keyboard for an instant when it is free."""
import sys

from Xlib import X, display

d = display.Display()
status = d.screen().root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
if status == X.GrabSuccess:
    d.ungrab_keyboard(X.CurrentTime)
    d.sync()
    sys.exit(1)
sys.exit(0 if status == X.AlreadyGrabbed else 1)
