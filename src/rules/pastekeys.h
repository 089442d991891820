#pragma once

// Which key pastes in the window the user was typing in, for `pastewren --paste`: the key the
// program itself answers with a paste of the clipboard, told by the class its window is of.

#include <string_view>

namespace pastewren {

enum class PasteKey {
    ControlV,      // most programs
    ControlShiftV, // terminals, where Ctrl+V is a key for the program running in them
    ShiftInsert,   // xterm and urxvt, which paste X's PRIMARY selection with it; Windows' console
};

// The key for a window of this class: on X11 the two names of WM_CLASS (the instance, then the
// class, as the program sets them), on Windows the window's class name. Letter case does not
// count; a window of no known class is given Ctrl+V.
PasteKey PasteKeyFor(std::string_view instanceName, std::string_view className);

} // namespace pastewren
