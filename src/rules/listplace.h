#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pastewren {

// Where the template list that drops from the chooser goes, in pixels: below the chooser, left
// edges aligned; above it where there is no room below. Always inside the room the screen has
// (its work area): a strip parked at an edge of the screen, with only its buttons in sight, must
// not open a list that no one can see and that still takes the keys typed.
QPoint PlaceList(const QRect& chooser, QSize list, const QRect& room);

} // namespace pastewren
