// Linux: the strip, with the toolkit and everything it loads, is a module of its own, beside the
// program (or, installed, in the program's own library folder), loaded only when a strip
// starts. So `pastewren --pick`, which only hands its request to the running strip, starts as
// fast as any small program; --help, --version and the clipboard keeper load no toolkit either.
#include "launcher/findstrip.h"

#include "launcher/modulefile.h"
#include "launcher/programfolder.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace pastewren {

PastewrenRunStrip FindStrip()
{
    const std::string folder = ThisProgramFolder();
    const std::string besideProgram = folder + "/" PASTEWREN_STRIP_MODULE;
    // Whatever is at the first place is the module, whole or not: a damaged copy beside the
    // program is told, not passed over for an installed one of maybe another version.
    std::string module = besideProgram;
    ModuleFileCheck check = CheckModuleFile(module);
    if (check.fault == ModuleFault::Missing) {
        const std::string installed =
            folder + "/" PASTEWREN_STRIP_FOLDER "/" PASTEWREN_STRIP_MODULE;
        if (ModuleFileCheck there = CheckModuleFile(installed);
            there.fault != ModuleFault::Missing) {
            module = installed;
            check = std::move(there);
        }
    }
    if (check.fault != ModuleFault::None) {
        std::fprintf(stderr, "pastewren: the strip cannot start: %s %s\n", module.c_str(),
                     check.problem.c_str());
        return nullptr;
    }
    // Loaded by its path, not through /proc/self/fd of the descriptor that was checked, which
    // would shut out a file swapped in between: the loader records that name, and it is what a
    // debugger, a crash report and dladdr() go by, where /proc/self/fd/N names nothing. What the
    // check guards against is a copy that went wrong, not someone who may write the program's
    // folder, who could change the program itself. Never unloaded: its threads and its
    // clipboard keeper's link live until the process ends.
    void* loaded = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* run = loaded ? reinterpret_cast<PastewrenRunStrip>(::dlsym(loaded, "pastewren_run_strip"))
                       : nullptr;
    if (!run)
        std::fprintf(stderr, "pastewren: the strip cannot start: %s\n", ::dlerror());
    return run;
}

} // namespace pastewren
