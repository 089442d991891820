#pragma once

#include <string>

namespace pastewren {

// The folder this program's file is in (UTF-8), with every link resolved: what a strip's pick
// channel is named after, and where its module is. Empty when the system does not tell. One file
// per system implements it.
std::string ThisProgramFolder();

} // namespace pastewren
