#!/usr/bin/python3
"""A program the user types in, as their editor: a GTK 3 window with a text field. Its whole
text is written to the first file whenever it changes, and a line "in" or "out" is added to the
second whenever the window gains or loses the keyboard focus. GDK_BACKEND chooses X11 or
Wayland; Ctrl+V pastes the clipboard, as in any GTK program.

Usage: typer.py TEXT_FILE FOCUS_FILE"""
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

text_file, focus_file = sys.argv[1], sys.argv[2]


def text_changed(buffer):
    with open(text_file + ".part", "w", encoding="utf-8", newline="") as f:
        f.write(buffer.get_text(buffer.get_start_iter(), buffer.get_end_iter(), True))
    os.replace(text_file + ".part", text_file)


def focus_changed(_window, _event, how):
    with open(focus_file, "a", encoding="utf-8") as f:
        f.write(how + "\n")
    return False


window = Gtk.Window(title="typer")
window.set_default_size(400, 200)
view = Gtk.TextView()
window.add(view)
view.get_buffer().connect("changed", text_changed)
window.connect("focus-in-event", focus_changed, "in")
window.connect("focus-out-event", focus_changed, "out")
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
