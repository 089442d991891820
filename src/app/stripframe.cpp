#include "app/stripframe.h"

#include "rules/twips.h"

namespace pastewren {

namespace {

// The work area of the screen under the point: the strip's limits.
TwipRect WorkAreaAt(const QList<ScreenArea>& screens, QPointF point)
{
    return screens.isEmpty() ? TwipRect{} : screens[ChooseScreen(screens, point)].work;
}

std::optional<TwipRect> IfChanged(const TwipRect& to, const TwipRect& from)
{
    return to == from ? std::nullopt : std::optional<TwipRect>(to);
}

} // namespace

TwipRect StripFrame::Start(const QList<ScreenArea>& screens)
{
    return PlaceAtStart(kStartFrame, screens);
}

void StripFrame::Shown(const TwipRect& frame)
{
    fullWidth = static_cast<std::int32_t>(frame.width);
}

void StripFrame::Press(Qt::MouseButton button, QPointF inWindow)
{
    if (button == Qt::RightButton) {
        leftPress = false;
    } else if (button == Qt::LeftButton) {
        leftPress = true;
        dragging = true;
        grab = inWindow;
    }
}

std::optional<TwipRect> StripFrame::Move(const PointerAt& at, const TwipRect& frame)
{
    if (!dragging)
        return std::nullopt;
    // Left + (X - grab), with Left where the window stood when the pointer moved: the window
    // system may not have carried out the previous move yet, and the grabbed point must stay
    // under the pointer all the same.
    TwipRect moved = frame;
    const QPointF origin = at.WindowOrigin() + (at.inWindow - grab);
    moved.left = origin.x();
    moved.top = origin.y();
    // The window moves by whole pixels: less than one is no move.
    if (TwipsToPixels(moved.left) != TwipsToPixels(frame.left) ||
        TwipsToPixels(moved.top) != TwipsToPixels(frame.top))
        movedByUser = true;
    return moved;
}

std::optional<TwipRect> StripFrame::Release(QPointF onScreen, const TwipRect& frame,
                                            const QList<ScreenArea>& screens,
                                            const StripMeasures& measures)
{
    dragging = false;
    return IfChanged(ApplyEdgeLimits(frame, WorkAreaAt(screens, onScreen), measures), frame);
}

std::optional<TwipRect> StripFrame::DoubleClick(QPointF onScreen, const TwipRect& frame,
                                                const QList<ScreenArea>& screens,
                                                const StripMeasures& measures)
{
    if (!leftPress)
        return std::nullopt;
    return CollapseOrExpand(frame, WorkAreaAt(screens, onScreen), measures, fullWidth);
}

std::optional<TwipRect> StripFrame::WorkAreaChange(const TwipRect& frame,
                                                   const QList<ScreenArea>& screens,
                                                   const StripMeasures& measures)
{
    if (dragging)
        return std::nullopt; // the release applies the limits of the area as it is then
    TwipRect placed = frame;
    if (!movedByUser) {
        const TwipRect start = Start(screens);
        placed.left = start.left;
        placed.top = start.top;
    } else {
        const QPointF centre(frame.left + frame.width / 2, frame.top + frame.height / 2);
        placed = ApplyEdgeLimits(frame, WorkAreaAt(screens, centre), measures);
    }
    return IfChanged(placed, frame);
}

} // namespace pastewren
