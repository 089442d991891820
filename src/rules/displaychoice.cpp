/*
 * Turns the environment's display facts into one DisplayChoice, then answers from that choice
 * alone whether the program may go on and what line it prints. ChooseDisplay is called first;
 * CanStart and DisplayNotice read only its result, so they agree on which choices stop the
 * program: the three that DisplayNotice explains as something missing.
 */
#include "rules/displaychoice.h"

#include <QStringList>

#include <optional>

namespace pastewren {

DisplayChoice ChooseDisplay(const DisplayEnvironment& env)
{
    // With no platform asked for, whether empty or only spaces, an X display wins, and in a
    // Wayland session X11 is asked for so the strip keeps its placement and stay-on-top.
    if (env.platformRequest.trimmed().isEmpty()) {
        if (env.x11Display) {
            return env.waylandSession || env.waylandDisplay ? DisplayChoice::ThroughX11
                                                            : DisplayChoice::X11;
        }
        if (env.waylandDisplay) {
            return env.waylandSupport ? DisplayChoice::NativeWayland
                                      : DisplayChoice::NoWaylandSupport;
        }
        return DisplayChoice::NoDesktop;
    }

    // Qt tries the platforms of the list in turn ("wayland;xcb"), each perhaps with options
    // after a colon; the first one that can start is the one the program gets.
    std::optional<DisplayChoice> firstFailure;
    // For example, "wayland;xcb" with no Wayland support and DISPLAY set records NoWaylandSupport
    // for the first entry, then returns X11 at the second. Empty entries, as in "xcb;;", are
    // skipped.
    for (const QString& entry : env.platformRequest.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        DisplayChoice failure = DisplayChoice::NoDesktop;
        if (name == u"xcb") {
            if (env.x11Display)
                return DisplayChoice::X11;
            failure = DisplayChoice::NoX11Display;
        } else if (name.startsWith(u"wayland")) {
            if (env.waylandSupport && env.waylandDisplay)
                return DisplayChoice::NativeWayland;
            failure =
                env.waylandSupport ? DisplayChoice::NoDesktop : DisplayChoice::NoWaylandSupport;
        } else if (!name.isEmpty()) {
            return DisplayChoice::AsConfigured;
        }
        // Only the first failure is kept, so the notice speaks of the platform the user listed
        // first.
        if (!firstFailure)
            firstFailure = failure;
    }
    // A list with no named entry, such as ";", ends here as NoDesktop.
    return firstFailure.value_or(DisplayChoice::NoDesktop);
}

bool CanStart(DisplayChoice choice)
{
    return choice != DisplayChoice::NoDesktop && choice != DisplayChoice::NoX11Display &&
           choice != DisplayChoice::NoWaylandSupport;
}

QString DisplayNotice(DisplayChoice choice)
{
    switch (choice) {
    case DisplayChoice::NoDesktop:
        return QStringLiteral("a graphical desktop is needed to show the strip, but none was "
                              "found (neither DISPLAY nor WAYLAND_DISPLAY is set).");
    case DisplayChoice::NoX11Display:
        return QStringLiteral("QT_QPA_PLATFORM asks for X11 (xcb), but no X display is set "
                              "(DISPLAY is empty).");
    case DisplayChoice::NoWaylandSupport:
        return QStringLiteral("only a Wayland display was found, and Qt's Wayland support is "
                              "not installed; start Pastewren with DISPLAY set to run it "
                              "through XWayland.");
    case DisplayChoice::NativeWayland:
        return QStringLiteral("running as a native Wayland window, where the strip cannot "
                              "place itself or stay on top of other windows; in a session with "
                              "XWayland (DISPLAY set) it does both.");
    case DisplayChoice::AsConfigured:
    case DisplayChoice::X11:
    case DisplayChoice::ThroughX11:
        break;
    }
    return {};
}

} // namespace pastewren
