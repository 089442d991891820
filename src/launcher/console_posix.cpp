// POSIX: standard output and error are the terminal's, or wherever the desktop sends them.
#include "launcher/console.h"

namespace pastewren::native {

void PrepareConsoleOutput() {}

} // namespace pastewren::native
