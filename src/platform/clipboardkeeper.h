#pragma once

// X11 keeps a selection's text only in the program that owns it. When the strip ends while it
// still owns the clipboard, a small keeper process takes the text over and serves it until
// another program copies something, the clipboard manager has it, or the display goes away.
// Only for X11 (and XWayland): Windows and macOS keep the clipboard themselves.

namespace pastewren::native {

// Whether this start of the program is the keeper that an ending strip started: it is known by
// the name it is started under, which no user types, and then runs before any toolkit loads.
bool IsClipboardKeeperStart(int argc, char** argv);

// The keeper's whole life: reads the text from the descriptor it was handed, serves it, and
// returns the exit status once it has nothing left to keep.
int RunClipboardKeeper();

} // namespace pastewren::native
