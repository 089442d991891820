// Linux: the strip, with the toolkit and everything it loads, is a module of its own, beside the
// program (or, installed, in the program's own library folder), loaded only when a strip
// starts. So `pastewren --pick`, which only hands its request to the running strip, starts as
// fast as any small program; --help, --version and the clipboard keeper load no toolkit either.
#include "launcher/findstrip.h"

#include "launcher/programfolder.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace pastewren {

PastewrenRunStrip FindStrip()
{
    const std::string folder = ThisProgramFolder();
    for (const std::string& module :
         {folder + "/" PASTEWREN_STRIP_MODULE,
          folder + "/" PASTEWREN_STRIP_FOLDER "/" PASTEWREN_STRIP_MODULE}) {
        if (::access(module.c_str(), R_OK) != 0)
            continue;
        // Never unloaded: its threads and its clipboard keeper's link live until the process
        // ends.
        void* loaded = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto* run =
            loaded ? reinterpret_cast<PastewrenRunStrip>(::dlsym(loaded, "pastewren_run_strip"))
                   : nullptr;
        if (!run)
            std::fprintf(stderr, "pastewren: the strip cannot start: %s\n", ::dlerror());
        return run;
    }
    std::fprintf(stderr,
                 "pastewren: the strip cannot start: %s is missing beside the program (keep the "
                 "files of Pastewren's folder together)\n",
                 PASTEWREN_STRIP_MODULE);
    return nullptr;
}

} // namespace pastewren
