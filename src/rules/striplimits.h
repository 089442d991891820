#pragma once

#include <QList>
#include <QPointF>

namespace pastewren {

// A rectangle in twips: a window's outer frame or a screen's area in the virtual desktop.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool contains(QPointF point) const;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// A monitor: its whole area in the virtual desktop, and its work area, the part of it that the
// desktop's panels leave free for windows (the whole area where there are no panels, or where
// the desktop says nothing of them).
struct ScreenArea {
    TwipRect whole;
    TwipRect work;

    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// A strip wider than this counts as expanded, a narrower one as collapsed.
inline constexpr double kExpandedThreshold = 500.0;

// The two measures the limits are made of, taken from the controls where they stand now.
struct StripMeasures {
    double collapsedWidth = 0; // the icon and the start of the caption stay visible
    double leftAllowance = 0;  // how far an expanded strip may hide past the left edge
};

// The collapsed width runs to 48 twips into the caption; the left allowance to the right end of
// the template chooser, so that Copy and End stay reachable while the strip is parked.
StripMeasures MeasureStrip(double captionLeft, double chooserLeft, double chooserWidth);

// Pulls a released strip back so it stays reachable in the given area (a screen's work area):
// never above or below it, so never under a panel there, and parked off its left or right edge
// no further than the measures allow.
TwipRect ApplyEdgeLimits(TwipRect strip, const TwipRect& area, const StripMeasures& measures);

// A double-click folds an expanded strip to its collapsed width, kept from starting left of the
// area, and unfolds a collapsed one to its full width where it stands.
TwipRect CollapseOrExpand(TwipRect strip, const TwipRect& area, const StripMeasures& measures,
                          double fullWidth);

// The screen whose whole area holds the point (the pointer may be over a panel), or the first
// (primary) screen when none does. The list must not be empty.
qsizetype ChooseScreen(const QList<ScreenArea>& screens, QPointF point);

// Where the strip starts: as far from the top-left corner of the work area as the start frame is
// from the virtual desktop's origin, on the screen that holds the start frame's top-left corner.
// No screens leave the start frame as it is.
TwipRect PlaceAtStart(const TwipRect& startFrame, const QList<ScreenArea>& screens);

} // namespace pastewren
