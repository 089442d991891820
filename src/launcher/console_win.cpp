// Windows: a program for the desktop (the GUI subsystem) starts without a console.
#include "launcher/console.h"

#include <cstdio>
#include <utility>

#include <windows.h>

namespace pastewren::native {

void PrepareConsoleOutput()
{
    // Output that is redirected to a file or a pipe has its handles already. Otherwise the
    // program writes to the console of the program that started it, where there is one (a
    // Command Prompt); from a shortcut there is none, and the words go nowhere.
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const bool outputThere = output && output != INVALID_HANDLE_VALUE;
    const bool errorThere = error && error != INVALID_HANDLE_VALUE;
    if ((outputThere && errorThere) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputThere)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorThere)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace pastewren::native
