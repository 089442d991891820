// The clipboard keeper as a small program of its own: started by the strip only, it loads nothing
// but xcb, so it starts fast and stays small while it keeps the text.
#include "keeper/clipboardkeeper.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!pastewren::keeper::IsClipboardKeeperStart(argc, argv)) {
        std::fputs("pastewren-clipboard-keeper: Pastewren starts this helper itself when it "
                   "copies; it is not run by hand.\n",
                   stderr);
        return 2;
    }
    return pastewren::keeper::RunClipboardKeeper();
}
