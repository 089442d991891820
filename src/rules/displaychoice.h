#pragma once

#include <QString>

namespace pastewren {

// What the environment says about the desktop the program was started in.
struct DisplayEnvironment {
    bool x11Display = false;     // DISPLAY is set
    bool waylandDisplay = false; // WAYLAND_DISPLAY is set
    bool waylandSession = false; // the session says it is Wayland
    QString platformRequest;     // QT_QPA_PLATFORM as the user set it: Qt's platforms to try
    bool waylandSupport = false; // Qt's Wayland platform is installed
};

enum class DisplayChoice {
    NoDesktop,        // nothing to show a window on: say so and stop
    NoX11Display,     // the user asked for X11, and there is no X display: say so and stop
    NoWaylandSupport, // only a Wayland display, which Qt cannot reach here: say so and stop
    AsConfigured,     // another platform the user chose (offscreen, VNC, ...)
    X11,              // an X11 session, or X11 as the user asked
    ThroughX11,       // a Wayland session with XWayland at hand: X11 must be asked for
    NativeWayland,    // Wayland alone: the strip runs, but cannot place itself or stay on top
};

// Wayland refuses absolute window positions and always-on-top to its own clients, and the strip
// needs both, so in a Wayland session it runs through XWayland whenever that is reachable and
// the user has not chosen otherwise. Qt gives up with an abort where it finds no platform it can
// start; the choice names those cases so that the program can say what is missing.
DisplayChoice ChooseDisplay(const DisplayEnvironment& env);

// Whether the program can go on with this choice.
bool CanStart(DisplayChoice choice);

// The one line the program says about the choice on standard error; empty when it has nothing
// to say.
QString DisplayNotice(DisplayChoice choice);

} // namespace pastewren
