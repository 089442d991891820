#!/usr/bin/python3
"""A desktop's keyboard shortcuts in small, for window managers that have none of their own:
binds Ctrl+Alt+KEY on the root window as the desktops' shortcut daemons do (a passive grab,
which holds the whole keyboard while the key is down) and runs the command at each press of it.
Prints "ready" once the key is bound, and "ran" each time it starts the command.

Usage: shortcut_keys.py KEY COMMAND [ARGUMENT...]"""
import signal
import subprocess
import sys

from Xlib import X, XK, display

from xwait import fail

if len(sys.argv) < 3:
    fail("usage: shortcut_keys.py KEY COMMAND [ARGUMENT...]")
d = display.Display()
root = d.screen().root
keycode = d.keysym_to_keycode(XK.string_to_keysym(sys.argv[1]))
if not keycode:
    fail("no key called %s" % sys.argv[1])
refused = []
# Whatever Caps Lock and Num Lock are, as desktops bind their keys.
for locks in (0, X.LockMask, X.Mod2Mask, X.LockMask | X.Mod2Mask):
    root.grab_key(keycode, X.ControlMask | X.Mod1Mask | locks, False, X.GrabModeAsync,
                  X.GrabModeAsync, onerror=lambda e, *_: refused.append(e))
d.sync()
if refused:
    fail("another program has bound Ctrl+Alt+%s" % sys.argv[1])
# The commands it starts are reaped as they end, as a desktop's are.
signal.signal(signal.SIGCHLD, signal.SIG_IGN)
print("ready", flush=True)
while True:
    event = d.next_event()
    if event.type == X.KeyPress and event.detail == keycode:
        subprocess.Popen(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print("ran", flush=True)
