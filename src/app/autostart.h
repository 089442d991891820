#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace pastewren {

// What stopped a change to the programs the desktop starts at login.
struct AutostartFailure {
    // What could not be written, as the user finds it: a file or folder, or a registry value.
    QString place;
    // The system's own words for why.
    QString reason;
};

// The desktop's list of programs started at login, as far as this copy of the program is
// concerned: one entry, named after the program, that whichever copy switches it on points at
// itself. Every call may wait on the file system (a home folder on a share that stopped
// answering): only a worker thread calls them.
class Autostart {
public:
    virtual ~Autostart() = default;

    // Where the entry is kept, for a message about it; asks the system nothing.
    virtual QString Place() const = 0;

    // Whether the desktop starts this copy at the next login: an entry that is neither hidden
    // nor switched off, whatever desktop switched it, and whose command is this copy.
    virtual bool IsOn() = 0;
    // Makes the entry start this copy, whichever copy it started before, and switches it on
    // where the desktop had switched it off.
    virtual std::optional<AutostartFailure> SwitchOn() = 0;
    // Stops the desktop from starting this copy; an entry that starts another copy is left
    // alone.
    virtual std::optional<AutostartFailure> SwitchOff() = 0;
    // An entry that is switched on but names a program that is no longer there (its copy's
    // folder was moved or deleted) is pointed at this copy; any other is left as it is.
    virtual std::optional<AutostartFailure> Repair() = 0;
};

// This system's way of starting the program at this path at login; none where there is none.
// One file per system implements it.
std::shared_ptr<Autostart> MakeAutostart(const QString& programPath);

} // namespace pastewren
