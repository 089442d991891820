#pragma once

#include <string>
#include <vector>

namespace pastewren::native {

// The arguments after the program's name, in UTF-8, as the user gave them. On Windows main()'s
// are in the ANSI code page, where a name such as "Grüße" may have no form: they are read from
// the command line in UTF-16 instead. One file per system implements it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

} // namespace pastewren::native
