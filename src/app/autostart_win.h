#pragma once

#include "app/autostart.h"

#include <QString>

namespace pastewren {

// Starting at login the Windows way for a program that is not installed: a value named after the
// program in the user's Run key, holding its quoted path. Task Manager and Settings switch such
// a value off beside it, under Explorer's StartupApproved key, and that switch is read too.
class RegistryAutostart final : public Autostart {
public:
    explicit RegistryAutostart(QString programPath);

    QString Place() const override;
    bool IsOn() override;
    std::optional<AutostartFailure> SwitchOn() override;
    std::optional<AutostartFailure> SwitchOff() override;
    std::optional<AutostartFailure> Repair() override;

private:
    QString m_programPath;
};

} // namespace pastewren
