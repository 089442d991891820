/*
 * Keeps the strip window reachable, in twips: MeasureStrip turns control positions into two
 * limits, ApplyEdgeLimits and CollapseOrExpand adjust a strip against a screen's work area, and
 * PlaceAtStart uses ChooseScreen to pick the monitor.
 */
#include "rules/striplimits.h"

namespace pastewren {

bool TwipRect::contains(QPointF point) const
{
    // Half-open, so a point on the edge that two side-by-side screens share is in the right one
    // only.
    return point.x() >= left && point.x() < left + width && point.y() >= top &&
           point.y() < top + height;
}

StripMeasures MeasureStrip(double captionLeft, double chooserLeft, double chooserWidth)
{
    // With the caption at 20 and the chooser at 100, 200 wide: collapsed width 68, left allowance
    // 300.
    return {captionLeft + 48, chooserLeft + chooserWidth};
}

TwipRect ApplyEdgeLimits(TwipRect strip, const TwipRect& area, const StripMeasures& measures)
{
    // The order matters: the bottom check reads the top as the first check left it, and a strip
    // pushed off the right edge is not looked at again for the left edge.
    if (strip.top < area.top)
        strip.top = area.top;
    if (strip.top + strip.height > area.top + area.height)
        strip.top = area.top + area.height - strip.height;

    const double rightmost = area.left + area.width - measures.collapsedWidth;
    if (strip.left > rightmost)
        strip.left = rightmost;
    else if (strip.left < area.left - measures.leftAllowance)
        strip.left = area.left - measures.leftAllowance;
    else if (strip.left < area.left && strip.width < kExpandedThreshold)
        strip.left = area.left;
    return strip;
}

TwipRect CollapseOrExpand(TwipRect strip, const TwipRect& area, const StripMeasures& measures,
                          double fullWidth)
{
    if (strip.width > kExpandedThreshold) {
        strip.width = measures.collapsedWidth;
        if (strip.left < area.left)
            strip.left = area.left;
    } else {
        strip.width = fullWidth;
    }
    return strip;
}

qsizetype ChooseScreen(const QList<ScreenArea>& screens, QPointF point)
{
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].whole.contains(point))
            return i;
    }
    return 0;
}

TwipRect PlaceAtStart(const TwipRect& startFrame, const QList<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return startFrame;
    // A start corner on no screen falls back to the first screen's work area.
    const TwipRect& work = screens[ChooseScreen(screens, {startFrame.left, startFrame.top})].work;
    TwipRect placed = startFrame;
    placed.left += work.left;
    placed.top += work.top;
    return placed;
}

} // namespace pastewren
