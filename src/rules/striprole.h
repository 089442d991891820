#pragma once

#include <QStringView>

namespace pastewren {

// What the strip tells the window manager it is.
enum class StripRole {
    Dock,    // left where it places itself, never given the focus, on top and on every workspace
    Utility, // an ordinary small tool window
};

// A dock suits the strip on stacking window managers. Tiling ones that take a dock for a bar
// (i3 stretches it across the top of the screen and keeps it there) get a utility window,
// which they let float where the strip places it.
StripRole ChooseStripRole(QStringView windowManagerName);

} // namespace pastewren
