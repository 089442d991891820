#include "rules/dialogplace.h"

#include <algorithm>

namespace pastewren {

namespace {

// The room left between the strip and the dialog, so the two read as apart: 3 pixels.
constexpr double kGap = 45;

// The value kept within [low, high], or low where the range is empty: a window too large for the
// area keeps its top-left corner, and so its title bar, in it.
double Within(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

QPointF PlaceDialog(const TwipRect& strip, QSizeF dialog, const TwipRect& work)
{
    const double workRight = work.left + work.width;
    const double workBottom = work.top + work.height;
    const double left = Within(strip.left + (strip.width - dialog.width()) / 2, work.left,
                               workRight - dialog.width());
    const double below = strip.top + strip.height + kGap;
    const double above = strip.top - kGap - dialog.height();
    double top;
    if (below + dialog.height() <= workBottom)
        top = below;
    else if (above >= work.top)
        top = above;
    else
        top = Within(below, work.top, workBottom - dialog.height());
    return {left, top};
}

} // namespace pastewren
