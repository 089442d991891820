// X11: the program carries the keeper, for the strip to start where the keeper program is
// missing.
#include "launcher/keeperstart.h"

#include "keeper/clipboardkeeper.h"

namespace pastewren {

std::optional<int> RunAsKeeper(int argc, char** argv)
{
    if (!keeper::IsClipboardKeeperStart(argc, argv))
        return std::nullopt;
    return keeper::RunClipboardKeeper();
}

bool ProgramRunsKeeper()
{
    return true;
}

} // namespace pastewren
