// Linux and the BSDs: the strip's end of the pick channel, a listening Unix socket claimed
// before the strip started (pickclient_posix.cpp), watched on the window's thread. Clients are
// bounded: a few at a time are read, each for a short while, the oldest making room.
#include "pick/picklistener.h"
#include "pick/picksockets.h"
#include "pick/waitingclients.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <utility>

#if defined(__APPLE__)
#define MSG_NOSIGNAL 0 // the sockets say so themselves (SO_NOSIGPIPE)
#endif

namespace pastewren {

using picksockets::Descriptor;

// A client connected and not yet done: what it has sent so far.
struct WaitingPickClient {
    Descriptor fd;
    ClientNotifier<QSocketNotifier> notifier;
    QByteArray received;
};

struct PickReply::Native {
    Descriptor fd;
};

PickReply::PickReply(std::unique_ptr<Native> native, QObject* parent)
    : QObject(parent), m_native(std::move(native))
{
}

PickReply::~PickReply() = default;

bool PickReply::StillAsked() const
{
    if (!m_native->fd.valid())
        return false;
    // The asking end sends nothing more: anything to read is its end of the connection.
    char byte = 0;
    const ssize_t got = ::recv(m_native->fd.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

void PickReply::Answer(const pickmessage::CopyOutcome& outcome)
{
    if (!m_native->fd.valid())
        return;
    // The outcome fits in any socket's buffer: it never waits for the asking end.
    const std::string answer = pickmessage::EncodeOutcome(outcome);
    ::send(m_native->fd.get(), answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    m_native->fd = Descriptor();
    deleteLater();
}

struct PickListener::Native {
    using WaitingClient = WaitingPickClient;

    PickListener* owner = nullptr;
    // Closed, and its socket removed, when the listener goes (claimedchannel_posix.cpp).
    ClaimedPickChannel channel;
    std::unique_ptr<QSocketNotifier> incoming;
    // Looks every second whether the socket is still there (see ListenAgainIfRemoved).
    QTimer watchSocket;
    WaitingClients<std::unique_ptr<WaitingClient>> waiting{kClientTimeoutMs, kMostWaitingClients,
                                                           [](std::unique_ptr<WaitingClient>) {}};

    bool ReadFrom(WaitingClient& client);
    void AcceptClients();
};

PickListener::PickListener(ClaimedPickChannel channel) : m_native(std::make_unique<Native>())
{
    m_native->owner = this;
    m_native->channel = std::move(channel);
}

PickListener::~PickListener() = default;

// Reads what the client has sent; answers and passes on a whole request. False while the client
// may still send the rest of one.
bool PickListener::Native::ReadFrom(WaitingClient& client)
{
    char buffer[pickmessage::kLongestRequest];
    for (;;) {
        const ssize_t got = ::recv(client.fd.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return false;
        if (got <= 0)
            return true; // gone, or failed, before a whole request
        client.received.append(buffer, got);
        pickmessage::Request request;
        switch (pickmessage::Decode(
            std::string_view(client.received.constData(), std::size_t(client.received.size())),
            &request)) {
        case pickmessage::Reading::Incomplete:
            continue;
        case pickmessage::Reading::Garbage:
            return true;
        case pickmessage::Reading::Complete: {
            // Now or never: a request read too late is answered so, and one whose sender has
            // stopped waiting (the answer cannot be sent) is dropped. The answer fits in any
            // socket's buffer.
            const bool late = pickmessage::TooLate(request, pickmessage::SentNow());
            const std::string_view answer = late ? pickmessage::kLate : pickmessage::kTaken;
            const bool answered = ::send(client.fd.get(), answer.data(), answer.size(),
                                         MSG_DONTWAIT | MSG_NOSIGNAL) == ssize_t(answer.size());
            if (late || !answered)
                return true;
            if (!request.copyName.empty()) {
                // The connection stays open for the outcome, which the copy tells later.
                auto native = std::make_unique<PickReply::Native>();
                native->fd = std::move(client.fd);
                auto* reply = new PickReply(std::move(native), owner);
                owner->PassOn(request, reply);
                return true;
            }
            owner->PassOn(request);
            return true;
        }
        }
    }
}

void PickListener::Native::AcceptClients()
{
    // A few at a time, so that a flood of connections never holds up the window.
    for (int accepted = 0; accepted < kMostWaitingClients; ++accepted) {
        Descriptor fd(picksockets::AcceptFrom(int(channel.Listening())));
        if (!fd.valid()) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays queued, and would wake the strip again at once: it is
                // taken once the system has room.
                incoming->setEnabled(false);
                QTimer::singleShot(1000, owner, [this] { incoming->setEnabled(true); });
            }
            return;
        }
        if (!picksockets::PeerIsThisUser(fd.get()))
            continue;
        auto client = std::make_unique<WaitingClient>();
        client->fd = std::move(fd);
        // A client usually has its whole request there before it is accepted.
        if (ReadFrom(*client))
            continue;
        WaitingClient* pending = client.get();
        client->notifier.reset(new QSocketNotifier(client->fd.get(), QSocketNotifier::Read));
        QObject::connect(client->notifier.get(), &QSocketNotifier::activated, owner,
                         [this, pending] {
                             if (ReadFrom(*pending))
                                 waiting.Remove(pending);
                         });
        waiting.Add(std::move(client));
    }
}

void PickListener::Watch()
{
    Native& native = *m_native;
    if (native.incoming || !native.channel.Held())
        return;
    const auto listen = [this, &native] {
        native.incoming = std::make_unique<QSocketNotifier>(int(native.channel.Listening()),
                                                            QSocketNotifier::Read);
        connect(native.incoming.get(), &QSocketNotifier::activated, this,
                [&native] { native.AcceptClients(); });
    };
    listen();
    // A cleaner of the temporary folder may remove the socket while the strip runs: every
    // --pick would then fail until the strip was started again. It listens again within a
    // second.
    native.watchSocket.setInterval(1000);
    connect(&native.watchSocket, &QTimer::timeout, this, [&native, listen] {
        if (native.channel.ListenAgainIfRemoved())
            listen();
    });
    native.watchSocket.start();
}

} // namespace pastewren
