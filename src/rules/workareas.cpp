/*
 * Takes the first per-monitor rectangle that overlaps the monitor, else the desktop rectangle cut
 * to it, else the whole monitor.
 */
#include "rules/workareas.h"

namespace pastewren {

QRect WorkAreaOf(const QRect& monitor, const PublishedWorkAreas& published)
{
    for (const QRect& area : published.perMonitor) {
        const QRect onMonitor = area & monitor;
        if (!onMonitor.isEmpty())
            return onMonitor;
    }
    if (published.desktop) {
        const QRect onMonitor = *published.desktop & monitor;
        if (!onMonitor.isEmpty())
            return onMonitor;
    }
    return monitor;
}

} // namespace pastewren
