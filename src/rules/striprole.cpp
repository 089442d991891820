/*
 * Picks Utility only for a window manager named exactly "i3", Dock otherwise.
 */
#include "rules/striprole.h"

namespace pastewren {

StripRole ChooseStripRole(QStringView windowManagerName)
{
    return windowManagerName == u"i3" ? StripRole::Utility : StripRole::Dock;
}

} // namespace pastewren
