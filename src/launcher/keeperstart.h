#pragma once

#include <optional>

namespace pastewren {

// The clipboard keeper that this program runs when it is started under the keeper's name: on
// X11, where the keeper program is missing beside it (keeper/clipboardkeeper.h). Elsewhere no
// keeper is needed. One file per system implements it.

// Started as the keeper, runs it, and gives its exit status; nothing otherwise.
std::optional<int> RunAsKeeper(int argc, char** argv);

// Whether this program runs the keeper when started as one.
bool ProgramRunsKeeper();

} // namespace pastewren
