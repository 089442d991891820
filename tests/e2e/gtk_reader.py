#!/usr/bin/python3
"""Pastes the CLIPBOARD as a GTK 3 program does, and writes the text to standard output in UTF-8."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

text = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text()
if text is None:
    sys.exit(1)
sys.stdout.buffer.write(text.encode("utf-8", "surrogatepass"))
