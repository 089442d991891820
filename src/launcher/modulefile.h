#pragma once

// Whether the file at a path is a strip module the program can load: the file itself, as the
// system tells (is anything there, is it a file, can it be read), then its contents
// (modulecheck.h). Linux alone loads a module (modulefile_posix.cpp).

#include <string>
#include <string_view>

namespace pastewren {

enum class ModuleFault {
    None,
    Missing,
    NotAFile,
    CannotRead,
    CutShort,
    NotModule,
    OtherComputer,
    OtherBuild,
};

struct ModuleFileCheck {
    ModuleFault fault = ModuleFault::None;
    // What is wrong with it, in words for the user that follow its path ("is cut short: ...");
    // empty when nothing is.
    std::string problem;
};

// Checks the module at `path` against this build's stamp, without waiting on whatever is there
// (a named pipe, a device) and without loading it.
ModuleFileCheck CheckModuleFile(const std::string& path);

// The stamp this build's module bears.
std::string_view ThisBuildStamp();

} // namespace pastewren
