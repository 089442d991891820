#pragma once

// The clients a listener of the pick channel waits on, the same on every system
// (picklistener_posix.cpp, picklistener_win.cpp): each may take a short while to send its
// request, a few may wait at once, and the oldest makes room for a new one. One timer for them
// all runs only while a client waits: an idle strip wakes for nothing.

#include <QDeadlineTimer>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace pastewren {

// What watches a client's channel (a QSocketNotifier, a QWinEventNotifier). The client may be
// let go from the notifier's own handler: it is quiet at once, and goes once that has returned.
template <typename Notifier>
struct LaterDeleter {
    void operator()(Notifier* notifier) const
    {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
};
template <typename Notifier>
using ClientNotifier = std::unique_ptr<Notifier, LaterDeleter<Notifier>>;

// Entry stands for a client: the client itself (a std::unique_ptr), or where to find it.
template <typename Entry>
class WaitingClients {
public:
    // `drop` lets go of a client whose time is up, or that makes room, once it has left the list.
    WaitingClients(int timeoutMs, std::size_t most, std::function<void(Entry)> drop)
        : m_timeoutMs(timeoutMs), m_most(most), m_drop(std::move(drop))
    {
        m_expiry.setSingleShot(true);
        QObject::connect(&m_expiry, &QTimer::timeout, &m_expiry, [this] { DropExpired(); });
    }
    WaitingClients(const WaitingClients&) = delete;
    WaitingClients& operator=(const WaitingClients&) = delete;

    // A client has come, and may send its request until its time is up. The oldest waiting
    // client has had the longest to send its request: it makes room when too many wait.
    void Add(Entry entry)
    {
        if (m_waiting.size() >= m_most)
            DropFront();
        m_waiting.push_back({std::move(entry), QDeadlineTimer(m_timeoutMs)});
        if (!m_expiry.isActive())
            m_expiry.start(m_timeoutMs + 1);
    }

    // The client is done, or gone, and waits no more; nothing when it was not waiting.
    template <typename Client>
    void Remove(const Client* client)
    {
        std::erase_if(m_waiting, [client](const Waiting& one) {
            return std::to_address(one.entry) == client;
        });
        if (m_waiting.empty())
            m_expiry.stop();
    }

private:
    struct Waiting {
        Entry entry;
        QDeadlineTimer deadline;
    };

    void DropFront()
    {
        Entry entry = std::move(m_waiting.front().entry);
        m_waiting.pop_front();
        if (m_waiting.empty())
            m_expiry.stop();
        m_drop(std::move(entry));
    }

    // The clients wait in the order they came, and each as long as the others: the first to
    // expire is the oldest.
    void DropExpired()
    {
        while (!m_waiting.empty() && m_waiting.front().deadline.hasExpired())
            DropFront();
        if (!m_waiting.empty())
            m_expiry.start(static_cast<int>(m_waiting.front().deadline.remainingTime()) + 1);
    }

    const int m_timeoutMs;
    const std::size_t m_most;
    const std::function<void(Entry)> m_drop;
    std::deque<Waiting> m_waiting; // oldest first
    QTimer m_expiry;
};

} // namespace pastewren
