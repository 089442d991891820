#include "rules/pastekeys.h"

#include <algorithm>
#include <iterator>

namespace pastewren {

namespace {

struct WindowClassKey {
    std::string_view windowClass;
    PasteKey key;
};

// The programs whose Ctrl+V means something else, by the class of their windows. Terminals on
// VTE (GNOME's, Xfce's, MATE's, LXDE's, Tilix, Terminator, Sakura, Guake, Tilda, ROXTerm), Qt's
// Konsole, and the GPU and suckless ones take Ctrl+Shift+V; xterm and urxvt have no key for the
// clipboard by default, and paste PRIMARY with Shift+Insert; so does Windows' console, from the
// clipboard.
constexpr WindowClassKey kTerminalKeys[] = {
    {"xterm", PasteKey::ShiftInsert},
    {"uxterm", PasteKey::ShiftInsert},
    {"urxvt", PasteKey::ShiftInsert},
    {"rxvt", PasteKey::ShiftInsert},
    {"ConsoleWindowClass", PasteKey::ShiftInsert},
    {"gnome-terminal", PasteKey::ControlShiftV},
    {"gnome-terminal-server", PasteKey::ControlShiftV},
    {"xfce4-terminal", PasteKey::ControlShiftV},
    {"mate-terminal", PasteKey::ControlShiftV},
    {"lxterminal", PasteKey::ControlShiftV},
    {"tilix", PasteKey::ControlShiftV},
    {"terminator", PasteKey::ControlShiftV},
    {"sakura", PasteKey::ControlShiftV},
    {"guake", PasteKey::ControlShiftV},
    {"tilda", PasteKey::ControlShiftV},
    {"roxterm", PasteKey::ControlShiftV},
    {"kgx", PasteKey::ControlShiftV},
    {"konsole", PasteKey::ControlShiftV},
    {"alacritty", PasteKey::ControlShiftV},
    {"kitty", PasteKey::ControlShiftV},
    {"st", PasteKey::ControlShiftV},
    {"st-256color", PasteKey::ControlShiftV},
    {"org.wezfurlong.wezterm", PasteKey::ControlShiftV},
};

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

PasteKey PasteKeyFor(std::string_view instanceName, std::string_view className)
{
    // The class names the program (XTerm, URxvt); the instance is what it was started as, which
    // a user's own name for a terminal (xterm -name work) may change.
    for (const std::string_view name : {className, instanceName}) {
        if (name.empty())
            continue;
        const auto* found = std::find_if(
            std::begin(kTerminalKeys), std::end(kTerminalKeys),
            [name](const WindowClassKey& one) { return SameName(one.windowClass, name); });
        if (found != std::end(kTerminalKeys))
            return found->key;
    }
    return PasteKey::ControlV;
}

} // namespace pastewren
