#!/usr/bin/python3
"""A desktop entry as GNOME reads and starts it: GLib parses the file and its Exec line.

desktop_entry.py program FILE   prints the program the entry starts, as GLib splits its Exec line
desktop_entry.py launch FILE    starts it as a desktop launcher does and prints its process id
"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def main():
    what, path = sys.argv[1], sys.argv[2]
    entry = Gio.DesktopAppInfo.new_from_filename(path)
    if entry is None:
        sys.exit(f"GLib cannot read the desktop entry {path}")
    if what == "program":
        # GLib turns %% into % before it splits the line as a shell would.
        _, argv = GLib.shell_parse_argv(entry.get_commandline().replace("%%", "%"))
        print(argv[0])
        return
    pids = []
    started = entry.launch_uris_as_manager(
        [], None, GLib.SpawnFlags.SEARCH_PATH, None, None,
        lambda _info, pid, _data: pids.append(pid), None)
    if not started or not pids:
        sys.exit(f"GLib could not start {path}")
    print(pids[0])


main()
