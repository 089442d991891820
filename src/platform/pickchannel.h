#pragma once

// How `pastewren --pick` reaches the strip that runs from the same program folder, for the same
// user: the strip listens on a channel of its own (on POSIX systems a Unix socket in a folder
// only the user may enter, on Windows a named pipe only the user may open), the asking program
// sends one short request and returns once the strip has taken it. One file per system
// implements the listening and the asking ends.

#include "platform/pickmessage.h"

#include <QObject>
#include <QString>

#include <memory>

namespace pastewren {

// The strip's end of the channel: there is at most one for each program folder and user.
class PickListener final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Listening,      // this program listens from now on
        AnotherListens, // a strip of this folder listens already, or is about to
        Unavailable,    // the channel cannot be made here: the problem says why
    };
    // Takes the channel of the program folder when no strip holds it, before the toolkit loads,
    // so that of two programs started at once only one listens. Requests wait until Watch().
    static Claim ClaimChannel(const QString& programFolder, std::unique_ptr<PickListener>* listener,
                              QString* problem);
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
    void requested(pastewren::PickTarget target);

private:
    struct Native;
    explicit PickListener(std::unique_ptr<Native> native);

    std::unique_ptr<Native> m_native;
};

enum class PickDelivery {
    Taken,   // the running strip has the request
    NoStrip, // no strip of this folder listens
    Failed,  // a strip may listen but could not be reached: the problem says why
};
// Sends the request to the strip of the program folder, and waits for it to be taken up to the
// given time. The asking program may also allow the strip to take the foreground (Windows).
PickDelivery DeliverPickRequest(const QString& programFolder, PickTarget target, int timeoutMs,
                                QString* problem);

// The folder this program's file is in, with every link resolved; read before the toolkit
// loads. Empty when the system does not tell.
QString ThisProgramFolder();

} // namespace pastewren
