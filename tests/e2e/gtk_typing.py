#!/usr/bin/python3
"""A GTK 3 window to type in: a text view, titled as asked, that writes its whole text to the
given file in UTF-8 after every change. With a third file named, it also adds a line there at
every change: the time on CLOCK_MONOTONIC, in nanoseconds, and the text's length in bytes, so
that a benchmark learns when a text arrived without polling the view."""
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

title, path = sys.argv[1], sys.argv[2]
stamps = sys.argv[3] if len(sys.argv) > 3 else None


def save(buffer):
    # The time first: writing the text out is this program's own delay, not the change's.
    changed = time.monotonic_ns()
    text = buffer.get_text(buffer.get_start_iter(), buffer.get_end_iter(), True)
    data = text.encode("utf-8", "surrogatepass")
    with open(path, "wb") as out:
        out.write(data)
    if stamps:
        with open(stamps, "a") as out:
            out.write(f"{changed} {len(data)}\n")


window = Gtk.Window(title=title)
window.set_default_size(400, 200)
window.move(100, 300)
view = Gtk.TextView()
view.get_buffer().connect("changed", save)
window.add(view)
window.connect("destroy", Gtk.main_quit)
window.show_all()
view.grab_focus()
Gtk.main()
