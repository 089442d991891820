#pragma once

#include "rules/striplimits.h"

#include <QPointF>
#include <QSizeF>

namespace pastewren {

// Where a dialog of the strip (a question, a message, About) goes: the top-left corner of its
// outer frame, title bar included, all in twips. A window manager that centres a dialog over the
// window it belongs to puts half of it above a strip at the top of the screen, title bar and all,
// where it can be neither seen nor dragged. So it goes below the strip, across its middle; above
// it where there is no room below; and always inside the work area, so never under a panel,
// its title bar first where the area is too small for all of it.
QPointF PlaceDialog(const TwipRect& strip, QSizeF dialog, const TwipRect& work);

} // namespace pastewren
