/*
 * Stands in for starting at login: a flag, an optional failure and a call log, all guarded by one
 * mutex so the test thread and a worker calling the interface can share them. Every interface call
 * passes through Enter, which blocks while Stop is in force and then logs the call; Resume clears
 * the stop and wakes every waiter. SwitchOn and SwitchOff share Switch, which returns the set
 * failure without changing the flag.
 */
#include "fakeautostart.h"

namespace pastewren::testing {

void FakeAutostart::SetOn(bool on)
{
    const std::lock_guard lock(m_mutex);
    m_on = on;
}

bool FakeAutostart::On()
{
    const std::lock_guard lock(m_mutex);
    return m_on;
}

void FakeAutostart::FailWith(std::optional<AutostartFailure> failure)
{
    const std::lock_guard lock(m_mutex);
    m_failure = std::move(failure);
}

void FakeAutostart::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
}

void FakeAutostart::Resume()
{
    {
        const std::lock_guard lock(m_mutex);
        // The flag is cleared under the lock and waiters are woken after it is released, so they
        // need not block again on the mutex.
        m_stopped = false;
    }
    m_resumed.notify_all();
}

QStringList FakeAutostart::Calls()
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

std::unique_lock<std::mutex> FakeAutostart::Enter(const QString& call)
{
    std::unique_lock lock(m_mutex);
    // The predicate form rechecks the flag after every wakeup; a stopped call is logged only once
    // it is let go.
    m_resumed.wait(lock, [this] { return !m_stopped; });
    m_calls << call;
    // The lock is moved out to the caller, which reads or changes the state under the same hold.
    return lock;
}

QString FakeAutostart::Place() const
{
    return QStringLiteral("/home/kay/.config/autostart/org.example.Pastewren.desktop");
}

bool FakeAutostart::IsOn()
{
    const auto lock = Enter(QStringLiteral("IsOn"));
    return m_on;
}

std::optional<AutostartFailure> FakeAutostart::Switch(const QString& call, bool on)
{
    const auto lock = Enter(call);
    // A set failure leaves m_on as it was.
    if (m_failure)
        return m_failure;
    m_on = on;
    return std::nullopt;
}

std::optional<AutostartFailure> FakeAutostart::SwitchOn()
{
    return Switch(QStringLiteral("SwitchOn"), true);
}

std::optional<AutostartFailure> FakeAutostart::SwitchOff()
{
    return Switch(QStringLiteral("SwitchOff"), false);
}

std::optional<AutostartFailure> FakeAutostart::Repair()
{
    const auto lock = Enter(QStringLiteral("Repair"));
    // Repair always succeeds and changes nothing but the log.
    return std::nullopt;
}

} // namespace pastewren::testing
