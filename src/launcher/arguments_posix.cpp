// POSIX: the arguments are bytes, as the shell or the desktop passed them.
#include "launcher/arguments.h"

#include <algorithm>

namespace pastewren::native {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

} // namespace pastewren::native
