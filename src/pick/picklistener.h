#pragma once

// The strip's end of the channel that `pastewren --pick` reaches it through (pickclient.h):
// it takes over the channel claimed before the strip started (claimedchannel.h) and passes on
// each request. One file per system implements it; it needs nothing of the asking end.

#include "pick/claimedchannel.h"
#include "pick/pickmessage.h"

#include <QObject>
#include <QString>

#include <memory>

namespace pastewren {

// The asking end of a copy request that the strip has taken, waiting for what became of it. It
// is told once, and goes then; going unanswered (with the listener), it tells the asking end the
// strip copied nothing.
class PickReply final : public QObject {
    Q_OBJECT
public:
    struct Native;
    PickReply(std::unique_ptr<Native> native, QObject* parent);
    ~PickReply() override;

    // Whether the asking program still waits: one that has given up is not copied for.
    bool StillAsked() const;
    void Answer(const pickmessage::CopyOutcome& outcome);

private:
    std::unique_ptr<Native> m_native;
};

class PickListener final : public QObject {
    Q_OBJECT
public:
    // Takes the claimed channel over; it goes with the listener.
    explicit PickListener(ClaimedPickChannel channel);
    ~PickListener() override;

    // From now on every request arrives as requested(), on this thread's event loop, after the
    // asking program has been told it was taken. A client that sends nothing, or anything but a
    // request, is dropped after a short while and changes nothing; a flood of them costs a few
    // descriptors at most.
    void Watch();

    // How long a client may take to send its request, and how many may be waiting at once.
    static constexpr int kClientTimeoutMs = 2000;
    static constexpr int kMostWaitingClients = 16;

signals:
    // `paste`: what the user picks is pasted into the window they were typing in, too.
    void requested(pastewren::PickTarget target, bool paste);
    // A copy request, taken: `name` as the user gave it, the reply for its outcome, which the
    // receiver answers once.
    void copyRequested(pastewren::PickTarget target, const QString& name,
                       pastewren::PickReply* reply, bool paste);

private:
    // Passes a taken request on, after the handler that read it has returned: what it opens may
    // run an event loop of its own. A copy request goes with its reply.
    void PassOn(const pickmessage::Request& request, PickReply* reply = nullptr);

    struct Native;
    std::unique_ptr<Native> m_native;
};

} // namespace pastewren
