#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

namespace pastewren::native {

// The desktop's settings as X11 desktops publish them for every toolkit (XSETTINGS): GNOME's
// and Xfce's settings daemons, and KDE's for GTK programs, keep the user's sound theme there.

// A string setting from the settings block (the _XSETTINGS_SETTINGS property); empty when the
// block does not hold it or is malformed.
std::string FindXSettingsString(const std::uint8_t* data, std::size_t size, std::string_view name);

// A string setting of the desktop on the first screen; empty when no settings daemon runs.
std::string XSettingsString(xcb_connection_t* connection, std::string_view name);

} // namespace pastewren::native
