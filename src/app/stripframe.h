#pragma once

#include "rules/striplimits.h"

#include <QList>
#include <QPointF>
#include <Qt>

#include <cstdint>
#include <optional>

namespace pastewren {

// Where the pointer was at a mouse event on the strip's surface.
struct PointerAt {
    QPointF inWindow; // X and Y: twips from the strip's top-left corner
    QPointF onScreen; // the same point in the virtual desktop, in twips

    // Where the strip stood when the event happened.
    QPointF WindowOrigin() const { return onScreen - inWindow; }
};

// Where the strip's frame goes as the user drags, releases and double-clicks it, and as the
// desktop's panels come and go. Each step is given the frame as the window stands now, and the
// screens and measures as they are now, and answers with the frame the window must take, or
// none where it stays as it is. All in twips.
class StripFrame {
public:
    // The strip's outer frame and where it starts.
    static constexpr TwipRect kStartFrame{45, 45, 10710, 360};

    // At the top-left of the work area, not of the screen: a desktop's panel there would lie
    // over the strip, hiding it and taking its clicks.
    static TwipRect Start(const QList<ScreenArea>& screens);

    // The strip has first appeared: its width then is the one it unfolds to.
    void Shown(const TwipRect& frame);

    // A left press grabs the strip where it lands; a right press opens the menu, and so the
    // double-click that may follow it folds nothing.
    void Press(Qt::MouseButton button, QPointF inWindow);
    // While grabbed, the strip follows the pointer: the frame that keeps the grabbed point under
    // it.
    std::optional<TwipRect> Move(const PointerAt& at, const TwipRect& frame);
    // Any release ends the drag, and pulls the strip back so it stays reachable on the screen
    // under the pointer.
    std::optional<TwipRect> Release(QPointF onScreen, const TwipRect& frame,
                                    const QList<ScreenArea>& screens,
                                    const StripMeasures& measures);
    // After a left press, folds the strip to its icon or unfolds it to its full width.
    std::optional<TwipRect> DoubleClick(QPointF onScreen, const TwipRect& frame,
                                        const QList<ScreenArea>& screens,
                                        const StripMeasures& measures);
    // A screen's work area changed: until the user has moved the strip, it keeps to its start
    // place in the new area; once moved, it stays where the user left it, kept reachable.
    std::optional<TwipRect> WorkAreaChange(const TwipRect& frame, const QList<ScreenArea>& screens,
                                           const StripMeasures& measures);

    bool Dragging() const { return dragging; }
    double FullWidth() const { return fullWidth; }

private:
    bool dragging = false;
    bool leftPress = false;
    // Where the left press landed, in twips from the strip's top-left corner.
    QPointF grab;
    std::int32_t fullWidth = 0;
    // The user has dragged the strip: their place stands from then on.
    bool movedByUser = false;
};

} // namespace pastewren
