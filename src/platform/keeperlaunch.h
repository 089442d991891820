#pragma once

// The ending strip's side of the clipboard keeper (see clipboardkeeper.h): X11 only.

#include <QDeadlineTimer>

#include <string_view>

namespace pastewren::native {

// Starts a keeper, which then waits for its text: the keeper program beside this one (or in its
// libexec folder once installed), else this program's own file started as the keeper. Returns
// the descriptor the text goes through, or -1 when no keeper could be started.
int SpawnClipboardKeeper();

// Writes the text to the keeper and closes the descriptor. False when the keeper has not taken
// all of it by the deadline: it then keeps nothing, and ends.
bool HandTextToKeeper(int channel, std::string_view utf8Text, const QDeadlineTimer& deadline);

} // namespace pastewren::native
