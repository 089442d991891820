#include "rules/listplace.h"

#include <algorithm>

namespace pastewren {

namespace {

// The start of a span of the given length inside [low, high), as near the wanted start as it can
// be; the low end where the span is longer than the room.
int Inside(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

QPoint PlaceList(const QRect& chooser, QSize list, const QRect& room)
{
    int y = chooser.top() + chooser.height();
    if (y + list.height() > room.top() + room.height())
        y = chooser.top() - list.height();
    const int x = Inside(chooser.left(), list.width(), room.left(), room.left() + room.width());
    y = Inside(y, list.height(), room.top(), room.top() + room.height());
    return {x, y};
}

} // namespace pastewren
