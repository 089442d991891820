// Windows and macOS: the clipboard needs no keeper program there.
#include "launcher/keeperstart.h"

namespace pastewren {

std::optional<int> RunAsKeeper(int, char**)
{
    return std::nullopt;
}

bool ProgramRunsKeeper()
{
    return false;
}

} // namespace pastewren
