#pragma once

namespace pastewren {

// What the environment says about the desktop the program was started in.
struct DisplayEnvironment {
    bool x11Display = false;     // DISPLAY is set
    bool waylandDisplay = false; // WAYLAND_DISPLAY is set
    bool waylandSession = false; // the session says it is Wayland
    bool platformChosen = false; // the user picked a Qt platform (QT_QPA_PLATFORM)
};

enum class DisplayChoice {
    NoDesktop,    // nothing to show a window on: say so and stop
    AsConfigured, // take the user's choice, or let Qt pick Wayland
    X11,          // an X11 session
    ThroughX11,   // a Wayland session with XWayland at hand: X11 must be asked for
};

// Wayland refuses absolute window positions and always-on-top to its own clients, and the strip
// needs both, so in a Wayland session it runs through XWayland whenever that is reachable and
// the user has not chosen otherwise.
DisplayChoice ChooseDisplay(const DisplayEnvironment& env);

} // namespace pastewren
