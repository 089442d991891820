#pragma once

#include "app/autostart.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace pastewren {

class FolderWorker;

// "Start at Login" as the strip's menu shows it: the state last read, read afresh on request and
// changed at the user's word, all on a worker thread of its own, since the user's configuration
// folder may sit on a share that does not answer. One request runs at a time; of those asked
// meanwhile only the newest waits, a change taking the place of a mere reading.
class AutostartSwitch final : public QObject {
    Q_OBJECT
public:
    // How long a change waits for the system before the user is told it did not answer.
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit AutostartSwitch(std::shared_ptr<Autostart> system,
                             std::chrono::milliseconds patience = kPatience,
                             QObject* parent = nullptr);
    ~AutostartSwitch() override;

    // How long the switches asked from now on wait.
    void SetPatience(std::chrono::milliseconds patience) { m_patience.setInterval(patience); }

    // As last read: off until the first answer.
    bool IsOn() const { return m_on; }
    // Where the entry is kept, for a message about it.
    QString Place() const { return m_system->Place(); }

    // Reads the state afresh: read().
    void Refresh();
    // Points an entry whose program is no longer there at this copy (at start), then reads the
    // state: read(). A failure to do so goes unreported: the state read says what is true.
    void Repair();
    // Switches starting at login on or off, then reads the state: read(), and failed() or
    // notAnswering() when the switch could not be made.
    void Switch(bool on);

    // Nothing asked is still unanswered.
    bool IsIdle() const { return !m_inFlight && !m_waiting; }

signals:
    // Every answer: whether the desktop starts this copy at login now.
    void read(bool on);
    // The switch to the given state could not be made.
    void failed(bool on, const pastewren::AutostartFailure& failure);
    // The switch to the given state was not answered within the patience; the state is read
    // when the answer comes, but no failure is reported any more.
    void notAnswering(bool on);

private:
    enum class Kind { Read, Repair, On, Off };
    struct Job {
        quint64 id = 0;
        Kind kind = Kind::Read;
    };
    struct Answer {
        quint64 id = 0;
        bool on = false;
        std::optional<AutostartFailure> failure;
    };
    struct Mailbox;

    // The request that will answer this one.
    quint64 Ask(Kind kind);
    void Dispatch();
    void Receive(const Answer& answer);
    void Expire();

    std::shared_ptr<Autostart> m_system;
    std::shared_ptr<Mailbox> m_mailbox;
    std::unique_ptr<FolderWorker> m_worker;
    std::optional<Job> m_inFlight;
    std::optional<Job> m_waiting;
    quint64 m_lastId = 0;
    bool m_on = false;
    // The newest switch asked for, until it is answered or has waited the patience.
    quint64 m_switchId = 0;
    bool m_switchWanted = false;
    QTimer m_patience;
};

} // namespace pastewren
