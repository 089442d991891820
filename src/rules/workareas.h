#pragma once

#include <QList>
#include <QRect>

#include <optional>

namespace pastewren {

// What an X desktop publishes about the room its panels leave, in pixels of the root window.
struct PublishedWorkAreas {
    // One rectangle per monitor, as GNOME's and Cinnamon's window managers publish them
    // (_GTK_WORKAREAS_D<desktop>); empty where the desktop publishes none.
    QList<QRect> perMonitor;
    // The one rectangle of EWMH (_NET_WORKAREA) for the current workspace, if published.
    std::optional<QRect> desktop;
};

// The work area of one monitor, given its whole area. A rectangle published for that monitor
// comes first. Otherwise the desktop's one rectangle, cut to the monitor: that rectangle spans
// every monitor, so beside a panel on one monitor it also keeps the others clear of the panel's
// height, which costs a few pixels there but never puts anything under the panel. Where that
// rectangle misses the monitor altogether (it cannot describe every arrangement of monitors),
// or nothing is published, the whole monitor.
QRect WorkAreaOf(const QRect& monitor, const PublishedWorkAreas& published);

} // namespace pastewren
