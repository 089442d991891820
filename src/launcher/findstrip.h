#pragma once

#include "strip/stripentry.h"

namespace pastewren {

// The strip's entry: on Linux in its module, which this loads (findstrip_posix.cpp); on Windows
// within the program (findstrip_win.cpp). None, with the reason told, when the module is
// missing or cannot be loaded.
PastewrenRunStrip FindStrip();

} // namespace pastewren
