#pragma once

#include <QString>
#include <QStringList>

namespace pastewren {

// The file name of the desktop entry that starts the strip at login, in the autostart folders
// of the XDG Autostart scheme: the program's desktop file id, so that one entry stands for the
// program whichever copy of it wrote the entry.
QString AutostartEntryName();

// Whether an entry can name the program at this path: a desktop entry is UTF-8 text whose
// string values hold no control characters other than the escaped \n, \t and \r. False for an
// empty path (the program's own name was no text, see ProgramPath).
bool EntryCanName(const QString& programPath);

// The value of a desktop entry's Exec key that runs the program at this absolute path with no
// arguments. The path is quoted as an Exec argument (a backslash before ", `, $ and \, % written
// as %%), and the result escaped as a string value (\\ for a backslash, \n, \t, \r): a desktop
// launcher undoes both and runs exactly this path, whatever characters it holds.
QString DesktopExecValue(const QString& programPath);

// An Exec value as a desktop launcher splits it: the string value's escapes undone, then the
// arguments unquoted (double quotes as the Desktop Entry format has them; single quotes and a
// backslash outside quotes as the shell has them, which launchers accept too), %% read as %, and
// the other field codes, which stand for files and the like, left out.
QStringList DesktopExecArguments(const QString& execValue);

// The whole entry that starts the program at login. A hidden entry is the user's way of
// stopping an entry of the same name in the system's autostart folders.
QString AutostartEntryText(const QString& programPath, bool hidden = false);

// What an autostart entry, as any desktop or the user left it, says.
struct AutostartEntryReading {
    // Not hidden (Hidden=true, as the XDG Autostart scheme, KDE's and Xfce's settings write it)
    // and not switched off (X-GNOME-Autostart-enabled=false, as GNOME's tools write it, or
    // X-MATE-Autostart-enabled=false, as MATE's did).
    bool enabled = false;
    // The program its Exec line starts, as written there: an absolute path, or a name looked up
    // in PATH. Empty when the entry has no Exec line.
    QString program;
};
AutostartEntryReading ReadAutostartEntry(const QString& text);

} // namespace pastewren
