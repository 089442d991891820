// The wait before the paste key, the same on every system: the system is asked often, so that the
// paste follows the user's letting go of Enter at once, and never longer than a shortcut is held.
#include "platform/pastesender.h"

#include <QElapsedTimer>
#include <QTimer>

#include <utility>

namespace pastewren::native {

struct PasteSender::State {
    State()
    {
        poll.setInterval(kPollMs);
        // A coarse timer may come several milliseconds late, each time.
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { Poll(); });
    }

    void Poll()
    {
        switch (MomentFor(target)) {
        case Moment::Now:
            SendKey(key);
            Finish();
            return;
        case Moment::Never:
            Finish();
            return;
        case Moment::Wait:
            // Held for longer than a shortcut is: a paste now would come as a surprise.
            if (since.hasExpired(kKeysUpWaitMs))
                Finish();
            return;
        }
    }

    void Finish()
    {
        poll.stop();
        if (const std::function<void()> done = std::exchange(finished, {}))
            done();
    }

    // Asking costs the system next to nothing (one request to the X server), and a key let go
    // of waits at most this long.
    static constexpr int kPollMs = 2;

    QTimer poll;
    QElapsedTimer since;
    PasteTarget target;
    PasteKey key = PasteKey::ControlV;
    std::function<void()> finished;
};

PasteSender::PasteSender() : m_state(std::make_unique<State>()) {}

PasteSender::~PasteSender() = default;

void PasteSender::Send(const PasteTarget& target, PasteKey key, std::function<void()> finished)
{
    m_state->Finish();
    m_state->target = target;
    m_state->key = key;
    m_state->finished = std::move(finished);
    m_state->since.start();
    m_state->poll.start();
    // The keys may all be up already.
    QTimer::singleShot(0, &m_state->poll, [state = m_state.get()] {
        if (state->poll.isActive())
            state->Poll();
    });
}

} // namespace pastewren::native
