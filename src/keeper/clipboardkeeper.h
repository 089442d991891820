#pragma once

// The clipboard keeper: on X11 (and XWayland) the one owner of the clipboard for what the strip
// copies, from its first Copy until another program copies, whether the strip still runs or not.
// A plain X client on xcb alone, started by the strip (see keeperchannel.h).

namespace pastewren::keeper {

// Whether this process was started as the keeper: under the keeper's name, with its channel.
bool IsClipboardKeeperStart(int argc, char** argv);

// The keeper's whole life: takes each text the strip sends, serves it, and returns the exit
// status once it has nothing left to keep.
int RunClipboardKeeper();

} // namespace pastewren::keeper
