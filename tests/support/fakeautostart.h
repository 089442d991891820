#pragma once

#include "app/autostart.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace pastewren::testing {

// Starting at login as a test sets it, recording every call. It can be stopped like a home
// folder on a share that no longer answers: every call then waits until it is let go again.
class FakeAutostart final : public Autostart {
public:
    // Whether the desktop starts this copy at login, as the test (or a desktop's own settings)
    // left it.
    void SetOn(bool on);
    bool On();
    // Every switch fails with this until it is cleared.
    void FailWith(std::optional<AutostartFailure> failure);
    void Stop();
    void Resume();
    // Every call, in order: "IsOn", "SwitchOn", "SwitchOff", "Repair".
    QStringList Calls();

    QString Place() const override;
    bool IsOn() override;
    std::optional<AutostartFailure> SwitchOn() override;
    std::optional<AutostartFailure> SwitchOff() override;
    std::optional<AutostartFailure> Repair() override;

private:
    std::optional<AutostartFailure> Switch(const QString& call, bool on);
    // Waits while stopped, records the call; returns with the lock held.
    std::unique_lock<std::mutex> Enter(const QString& call);

    std::mutex m_mutex;
    std::condition_variable m_resumed;
    bool m_stopped = false;
    bool m_on = false;
    std::optional<AutostartFailure> m_failure;
    QStringList m_calls;
};

} // namespace pastewren::testing
