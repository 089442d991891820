#pragma once

#include "app/autostart.h"
#include "rules/autostartentry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pastewren {

// Starting at login the XDG Autostart way, as GNOME, KDE, Xfce, MATE and the other free desktops
// do: a desktop entry in the user's autostart folder ($XDG_CONFIG_HOME/autostart), which also
// overrides an entry of the same name in the system's ($XDG_CONFIG_DIRS, each with /autostart).
class XdgAutostart final : public Autostart {
public:
    // The folders given as the XDG Base Directory variables hold them: configHome the user's
    // configuration folder, configDirs the system's, the most important first.
    // Every file it changes must be the owner's (the user's, unless a test says otherwise).
    XdgAutostart(QString programPath, QString configHome, QStringList configDirs,
                 uint owner = OwnUser());
    // The folders this session's environment names, with the scheme's defaults
    // (~/.config, /etc/xdg) where it names none or gives a relative path.
    static XdgAutostart ForThisSession(const QString& programPath);

    QString Place() const override;
    bool IsOn() override;
    std::optional<AutostartFailure> SwitchOn() override;
    std::optional<AutostartFailure> SwitchOff() override;
    std::optional<AutostartFailure> Repair() override;

    static uint OwnUser();

private:
    struct Entry {
        QString path;
        AutostartEntryReading reading;
    };
    // The entry the desktop goes by: the user's, or else the first of the system's.
    std::optional<Entry> Effective() const;
    std::optional<Entry> UserEntry() const;
    bool SystemHasEntry() const;
    bool IsThisCopy(const QString& program) const;
    std::optional<AutostartFailure> WriteUserEntry(bool hidden) const;
    std::optional<AutostartFailure> NotTheOwners(const QString& path) const;

    QString m_programPath;
    QString m_userFolder;
    QStringList m_systemFolders;
    uint m_owner;
};

} // namespace pastewren
