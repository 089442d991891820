#!/usr/bin/python3
"""Whether another program has bound a key on the X desktop, as a desktop binds its shortcuts
(a passive grab of the key on the root window, as GNOME Shell makes it through the X Input
extension): exit status 0 if so, 1 if not. Usage: key_bound.py KEY MODIFIERS..., e.g.
key_bound.py p control mod1. Finding out binds the key for an instant when nobody has."""
import sys

from Xlib import X, XK, display
from Xlib.ext import xinput

d = display.Display()
root = d.screen().root
keycode = d.keysym_to_keycode(XK.string_to_keysym(sys.argv[1]))
masks = {"shift": X.ShiftMask, "control": X.ControlMask, "mod1": X.Mod1Mask, "mod4": X.Mod4Mask}
modifiers = 0
for name in sys.argv[2:]:
    modifiers |= masks[name]
# The modifiers the grab could not be made with: another client holds the key with them.
failed = root.xinput_grab_keycode(xinput.AllMasterDevices, X.CurrentTime, keycode,
                                  xinput.GrabModeAsync, xinput.GrabModeAsync, False,
                                  xinput.KeyPressMask, [modifiers]).modifiers
if failed:
    sys.exit(0)
root.xinput_ungrab_keycode(xinput.AllMasterDevices, keycode, [modifiers])
d.sync()
sys.exit(1)
