/*
 * Runs autostart queries and changes on a worker thread and brings each answer back to the
 * object's thread. At most one job runs and one waits: Ask merges new requests into the waiting
 * one, Dispatch starts the waiting job once nothing runs, and Receive takes the matching answer,
 * emits read, emits failed for the awaited switch, and then dispatches again. A single-shot timer
 * emits notAnswering when a switch gets no answer in time. The shared Mailbox lets the worker
 * outlive the object.
 */
#include "app/autostartswitch.h"

#include "app/folderworker.h"

#include <mutex>

namespace pastewren {

// Where the worker leaves its answers. The worker may outlive the switch (stuck on a share while
// the program ends): from then on its answers go nowhere.
struct AutostartSwitch::Mailbox {
    std::mutex mutex;
    AutostartSwitch* owner = nullptr;

    void Post(Answer answer)
    {
        const std::lock_guard lock(mutex);
        // The destructor clears owner under this same lock, so owner cannot be cleared between
        // this check and the posting. Qt drops a queued call whose context object has been
        // destroyed.
        if (!owner)
            return;
        QMetaObject::invokeMethod(
            owner, [owner = owner, answer = std::move(answer)] { owner->Receive(answer); },
            Qt::QueuedConnection);
    }
};

AutostartSwitch::AutostartSwitch(std::shared_ptr<Autostart> system,
                                 std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), m_system(std::move(system)), m_mailbox(std::make_shared<Mailbox>()),
      m_worker(std::make_unique<FolderWorker>())
{
    m_mailbox->owner = this;
    m_patience.setSingleShot(true);
    m_patience.setInterval(patience);
    connect(&m_patience, &QTimer::timeout, this, &AutostartSwitch::Expire);
}

AutostartSwitch::~AutostartSwitch()
{
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->owner = nullptr;
}

void AutostartSwitch::Refresh()
{
    Ask(Kind::Read);
}

void AutostartSwitch::Repair()
{
    Ask(Kind::Repair);
}

void AutostartSwitch::Switch(bool on)
{
    // On and Off never merge, so this is a fresh id; a switch that replaces a waiting one takes
    // its place, and the timer restarts.
    m_switchId = Ask(on ? Kind::On : Kind::Off);
    m_switchWanted = on;
    m_patience.start();
}

quint64 AutostartSwitch::Ask(Kind kind)
{
    // Every answer carries a fresh reading: a reading asked while another request waits is
    // answered by that one. A change replaces whatever waits: the user's newest word counts.
    if (m_waiting &&
        (kind == Kind::Read || (kind == Kind::Repair && m_waiting->kind != Kind::Read)))
        return m_waiting->id;
    const quint64 id = ++m_lastId;
    m_waiting = Job{id, kind};
    Dispatch();
    return id;
}

void AutostartSwitch::Dispatch()
{
    if (m_inFlight || !m_waiting)
        return;
    m_inFlight = std::exchange(m_waiting, std::nullopt);
    // The lambda copies the shared pointers, so the worker keeps system and mailbox alive even
    // after this object is gone.
    m_worker->Run([system = m_system, mailbox = m_mailbox, job = *m_inFlight] {
        Answer answer;
        answer.id = job.id;
        switch (job.kind) {
        case Kind::Read:
            break;
        case Kind::Repair:
            system->Repair();
            break;
        case Kind::On:
            answer.failure = system->SwitchOn();
            break;
        case Kind::Off:
            answer.failure = system->SwitchOff();
            break;
        }
        // Every kind ends with a fresh IsOn, so even a failed change reports the state it left.
        answer.on = system->IsOn();
        mailbox->Post(std::move(answer));
    });
}

void AutostartSwitch::Receive(const Answer& answer)
{
    if (!m_inFlight || m_inFlight->id != answer.id)
        return;
    m_inFlight.reset();
    m_on = answer.on;
    // Only the answer to the latest Switch stops the timer and can report a failure; any other
    // answer still updates m_on and emits read.
    const bool awaited = answer.id == m_switchId;
    if (awaited) {
        m_switchId = 0;
        m_patience.stop();
    }
    emit read(answer.on);
    if (awaited && answer.failure)
        emit failed(m_switchWanted, *answer.failure);
    Dispatch();
}

void AutostartSwitch::Expire()
{
    if (m_switchId == 0)
        return;
    // Once the timer has expired, a late answer still emits read but never emits failed.
    m_switchId = 0;
    emit notAnswering(m_switchWanted);
}

} // namespace pastewren
