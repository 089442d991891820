#!/usr/bin/python3
"""A GTK 3 window to type in: a text view, titled as asked, that writes its whole text to the
given file in UTF-8 after every change."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

title, path = sys.argv[1], sys.argv[2]


def save(buffer):
    text = buffer.get_text(buffer.get_start_iter(), buffer.get_end_iter(), True)
    with open(path, "wb") as out:
        out.write(text.encode("utf-8", "surrogatepass"))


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
