// POSIX: the program's file as the system resolves it.
#include "launcher/programfolder.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <stdlib.h>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace pastewren {

// Resolves every link in the program's path, then cuts it at the last slash.
std::string ThisProgramFolder()
{
#if defined(__APPLE__)
    char file[PATH_MAX];
    uint32_t size = sizeof file;
    // _NSGetExecutablePath fails when the buffer is too small, and the folder is then empty.
    char* resolved = _NSGetExecutablePath(file, &size) == 0 ? ::realpath(file, nullptr) : nullptr;
#else
    char* resolved = ::realpath("/proc/self/exe", nullptr);
#endif
    if (!resolved)
        return {};
    const std::string file = resolved;
    std::free(resolved);
    const std::size_t slash = file.rfind('/');
    // "/opt/pw/pastewren" gives "/opt/pw"; "/pastewren" has its slash at 0 and gives "/".
    return slash > 0 && slash != std::string::npos ? file.substr(0, slash) : std::string("/");
}

} // namespace pastewren
