#include "rules/striplimits.h"

namespace pastewren {

bool TwipRect::contains(QPointF point) const
{
    return point.x() >= left && point.x() < left + width && point.y() >= top &&
           point.y() < top + height;
}

StripMeasures MeasureStrip(double captionLeft, double chooserLeft, double chooserWidth)
{
    return {captionLeft + 48, chooserLeft + chooserWidth};
}

TwipRect ApplyEdgeLimits(TwipRect strip, const TwipRect& screen, const StripMeasures& measures)
{
    // The order matters: the bottom check reads the top as the first check left it, and a strip
    // pushed off the right edge is not looked at again for the left edge.
    if (strip.top < screen.top)
        strip.top = screen.top;
    if (strip.top + strip.height > screen.top + screen.height)
        strip.top = screen.top + screen.height - strip.height;

    const double rightmost = screen.left + screen.width - measures.collapsedWidth;
    if (strip.left > rightmost)
        strip.left = rightmost;
    else if (strip.left < screen.left - measures.leftAllowance)
        strip.left = screen.left - measures.leftAllowance;
    else if (strip.left < screen.left && strip.width < kExpandedThreshold)
        strip.left = screen.left;
    return strip;
}

TwipRect CollapseOrExpand(TwipRect strip, const TwipRect& screen, const StripMeasures& measures,
                          double fullWidth)
{
    if (strip.width > kExpandedThreshold) {
        strip.width = measures.collapsedWidth;
        if (strip.left < screen.left)
            strip.left = screen.left;
    } else {
        strip.width = fullWidth;
    }
    return strip;
}

qsizetype ChooseScreen(const QList<TwipRect>& screens, QPointF point)
{
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(point))
            return i;
    }
    return 0;
}

} // namespace pastewren
