// Linux and the BSDs: the strip listens on a Unix socket named after its program folder, in a
// folder of the user's that nobody else may enter: $XDG_RUNTIME_DIR/pastewren, or
// $TMPDIR/pastewren-UID where the session has no runtime folder. A lock file beside the socket,
// held by the listening strip for as long as it runs, tells a live strip from a socket left
// behind by one that was killed, and lets only one of two programs started at once listen.
#include "platform/pickchannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <climits>
#include <mach-o/dyld.h>
#define MSG_NOSIGNAL 0 // the sockets say so themselves (SO_NOSIGPIPE)
#endif

namespace pastewren {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether the path is a real folder (not a link to one), the user's own, that nobody else may
// enter; says why not otherwise.
bool IsPrivateFolder(const QByteArray& folder, QString* problem)
{
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0) {
        *problem = QStringLiteral("cannot look at the folder %1: %2")
                       .arg(QFile::decodeName(folder), SystemError(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 0077) != 0) {
        *problem = QStringLiteral("the folder %1 is not private to this user: it must be a "
                                  "folder of the user's own that only the user may open "
                                  "(mode 700)")
                       .arg(QFile::decodeName(folder));
        return false;
    }
    return true;
}

// The user's private folder for the channel, made when missing. A folder that another user
// could write to could hold a socket of theirs, which would then get the user's requests: the
// session's runtime folder, as the desktop makes it, is the user's alone; without one, a folder
// of the user's own in the temporary folder.
QByteArray ChannelFolder(QString* problem)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    QByteArray folder;
    if (runtime && runtime[0] == '/') {
        if (!IsPrivateFolder(runtime, problem))
            return {};
        folder = QByteArray(runtime) + "/pastewren";
    } else {
        const char* temporary = std::getenv("TMPDIR");
        folder = QByteArray(temporary && temporary[0] == '/' ? temporary : "/tmp") + "/pastewren-" +
                 QByteArray::number(geteuid());
    }
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("cannot make the folder %1: %2")
                       .arg(QFile::decodeName(folder), SystemError(errno));
        return {};
    }
    return IsPrivateFolder(folder, problem) ? folder : QByteArray();
}

struct ChannelPaths {
    QByteArray socket;
    QByteArray lock;
};

bool PathsFor(const QString& programFolder, ChannelPaths* paths, QString* problem)
{
    if (programFolder.isEmpty()) {
        *problem = QStringLiteral("the program's own folder cannot be found");
        return false;
    }
    const QByteArray folder = ChannelFolder(problem);
    if (folder.isEmpty())
        return false;
    const QByteArray base = folder + "/pick-" + pickmessage::ChannelName(programFolder);
    paths->socket = base + ".socket";
    paths->lock = base + ".lock";
    if (paths->socket.size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        *problem = QStringLiteral("the path %1 is too long for a socket")
                       .arg(QFile::decodeName(paths->socket));
        return false;
    }
    return true;
}

sockaddr_un AddressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// The user the other end of a connected socket runs as.
bool PeerIsThisUser(int fd)
{
#if defined(SO_PEERCRED)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(fd, &uid, &gid) == 0 && uid == geteuid();
#endif
}

// A stream socket that no started program inherits and that never blocks.
Descriptor NewSocket()
{
#if defined(__APPLE__)
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (fd.valid()) {
        const int on = 1;
        ::setsockopt(fd.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
        ::fcntl(fd.get(), F_SETFD, FD_CLOEXEC);
        ::fcntl(fd.get(), F_SETFL, O_NONBLOCK);
    }
    return fd;
#else
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
#endif
}

Descriptor AcceptFrom(int listening)
{
#if defined(__APPLE__)
    Descriptor fd(::accept(listening, nullptr, nullptr));
    if (fd.valid()) {
        const int on = 1;
        ::setsockopt(fd.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
        ::fcntl(fd.get(), F_SETFD, FD_CLOEXEC);
        ::fcntl(fd.get(), F_SETFL, O_NONBLOCK);
    }
    return fd;
#else
    return Descriptor(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
#endif
}

// Waits until the descriptor is ready for the events; false at the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// ---- The strip's end ----------------------------------------------------------------------

// A client connected and not yet done: what it has sent so far, and until when it may send.
struct WaitingPickClient {
    Descriptor fd;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
    QDeadlineTimer deadline;

    ~WaitingPickClient()
    {
        // Dropped from its own notifier's handler, maybe: the notifier goes once that returns.
        if (notifier) {
            notifier->setEnabled(false);
            notifier.release()->deleteLater();
        }
    }
};

struct PickListener::Native {
    using WaitingClient = WaitingPickClient;

    ~Native()
    {
        // Still holding the lock, so the socket is this strip's own: the next strip finds the
        // place clean.
        ::unlink(socketPath.constData());
    }

    PickListener* owner = nullptr;
    Descriptor lock;
    QByteArray socketPath;
    Descriptor socket;
    std::unique_ptr<QSocketNotifier> incoming;
    std::deque<std::unique_ptr<WaitingClient>> waiting; // oldest first
    QTimer expiry; // runs only while clients wait: an idle strip wakes for nothing

    void Drop(WaitingClient* client)
    {
        const auto found = std::find_if(
            waiting.begin(), waiting.end(),
            [client](const std::unique_ptr<WaitingClient>& one) { return one.get() == client; });
        if (found != waiting.end())
            waiting.erase(found);
        if (waiting.empty())
            expiry.stop();
    }

    void DropExpired()
    {
        while (!waiting.empty() && waiting.front()->deadline.hasExpired())
            Drop(waiting.front().get());
        if (!waiting.empty())
            expiry.start(static_cast<int>(waiting.front()->deadline.remainingTime()) + 1);
    }

    bool ReadFrom(WaitingClient& client);
    void AcceptClients();
};

PickListener::PickListener(std::unique_ptr<Native> native) : m_native(std::move(native))
{
    m_native->owner = this;
}

PickListener::~PickListener() = default;

PickListener::Claim PickListener::ClaimChannel(const QString& programFolder,
                                               std::unique_ptr<PickListener>* listener,
                                               QString* problem)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return Claim::Unavailable;

    // The lock goes with the process however it ends, so a strip that was killed leaves it free;
    // no program started from this one (the clipboard keeper, a document's opener) inherits it.
    Descriptor lock(
        ::open(paths.lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.valid()) {
        *problem = QStringLiteral("cannot open %1: %2")
                       .arg(QFile::decodeName(paths.lock), SystemError(errno));
        return Claim::Unavailable;
    }
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Claim::AnotherListens;
        *problem = QStringLiteral("cannot lock %1: %2")
                       .arg(QFile::decodeName(paths.lock), SystemError(errno));
        return Claim::Unavailable;
    }

    // Whatever socket is there was left by a strip that has ended.
    ::unlink(paths.socket.constData());
    Descriptor socket = NewSocket();
    const sockaddr_un address = AddressOf(paths.socket);
    if (!socket.valid() ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.get(), kMostWaitingClients) != 0) {
        *problem = QStringLiteral("cannot listen on %1: %2")
                       .arg(QFile::decodeName(paths.socket), SystemError(errno));
        return Claim::Unavailable;
    }
    auto native = std::make_unique<Native>();
    native->lock = std::move(lock);
    native->socketPath = paths.socket;
    native->socket = std::move(socket);
    listener->reset(new PickListener(std::move(native)));
    return Claim::Listening;
}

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
        PickTarget target = PickTarget::Templates;
        switch (pickmessage::Decode(client.received, &target)) {
        case pickmessage::Reading::Incomplete:
            continue;
        case pickmessage::Reading::Garbage:
            return true;
        case pickmessage::Reading::Complete:
            // The answer fits in any socket's buffer; a client that has stopped reading misses
            // it, and the request stands.
            ::send(client.fd.get(), pickmessage::kTaken, pickmessage::kTakenLength,
                   MSG_DONTWAIT | MSG_NOSIGNAL);
            // Passed on after the handler that read it has returned: what the request opens
            // may run an event loop of its own.
            QMetaObject::invokeMethod(
                owner, [owner = owner, target] { emit owner->requested(target); },
                Qt::QueuedConnection);
            return true;
        }
    }
}

void PickListener::Native::AcceptClients()
{
    // A few at a time, so that a flood of connections never holds up the window.
    for (int accepted = 0; accepted < kMostWaitingClients; ++accepted) {
        Descriptor fd = AcceptFrom(socket.get());
        if (!fd.valid()) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays queued, and would wake the strip again at once: it is
                // taken once the system has room.
                incoming->setEnabled(false);
                QTimer::singleShot(1000, owner, [this] { incoming->setEnabled(true); });
            }
            return;
        }
        if (!PeerIsThisUser(fd.get()))
            continue;
        auto client = std::make_unique<WaitingClient>();
        client->fd = std::move(fd);
        client->deadline = QDeadlineTimer(kClientTimeoutMs);
        // A client usually has its whole request there before it is accepted.
        if (ReadFrom(*client))
            continue;
        // The oldest waiting client has had the longest to send its request: it makes room.
        if (waiting.size() >= std::size_t(kMostWaitingClients))
            Drop(waiting.front().get());
        WaitingClient* pending = client.get();
        client->notifier =
            std::make_unique<QSocketNotifier>(client->fd.get(), QSocketNotifier::Read);
        QObject::connect(client->notifier.get(), &QSocketNotifier::activated, owner,
                         [this, pending] {
                             if (ReadFrom(*pending))
                                 Drop(pending);
                         });
        waiting.push_back(std::move(client));
        if (!expiry.isActive())
            expiry.start(kClientTimeoutMs + 1);
    }
}

void PickListener::Watch()
{
    Native& native = *m_native;
    if (native.incoming)
        return;
    native.expiry.setSingleShot(true);
    connect(&native.expiry, &QTimer::timeout, this, [&native] { native.DropExpired(); });
    native.incoming = std::make_unique<QSocketNotifier>(native.socket.get(), QSocketNotifier::Read);
    connect(native.incoming.get(), &QSocketNotifier::activated, this,
            [&native] { native.AcceptClients(); });
}

// ---- The asking end -----------------------------------------------------------------------

PickDelivery DeliverPickRequest(const QString& programFolder, PickTarget target, int timeoutMs,
                                QString* problem)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return PickDelivery::Failed;
    const QDeadlineTimer deadline(timeoutMs);
    const sockaddr_un address = AddressOf(paths.socket);
    const QByteArray message = pickmessage::Encode(target);

    // A strip that drops the connection unanswered had too many clients waiting at that moment:
    // the request is sent again, as long as there is time.
    for (;;) {
        Descriptor fd = NewSocket();
        if (!fd.valid()) {
            *problem = QStringLiteral("cannot make a socket: %1").arg(SystemError(errno));
            return PickDelivery::Failed;
        }
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (errno == ENOENT || errno == ECONNREFUSED)
                return PickDelivery::NoStrip;
            if (errno != EAGAIN && errno != EINTR) {
                *problem = QStringLiteral("cannot reach the strip at %1: %2")
                               .arg(QFile::decodeName(paths.socket), SystemError(errno));
                return PickDelivery::Failed;
            }
            // The strip has as many connections waiting as it takes: a moment later.
            if (deadline.hasExpired())
                break;
            ::usleep(10'000);
            continue;
        }
        if (!PeerIsThisUser(fd.get())) {
            *problem = QStringLiteral("the socket %1 belongs to another user")
                           .arg(QFile::decodeName(paths.socket));
            return PickDelivery::Failed;
        }
        // The request fits in the socket's buffer of a new connection.
        if (::send(fd.get(), message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) !=
            message.size()) {
            if (deadline.hasExpired())
                break;
            continue;
        }
        QByteArray answer;
        while (answer.size() < pickmessage::kTakenLength && WaitFor(fd.get(), POLLIN, deadline)) {
            char buffer[pickmessage::kTakenLength];
            const ssize_t got = ::recv(fd.get(), buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            answer.append(buffer, got);
        }
        if (answer == pickmessage::kTaken)
            return PickDelivery::Taken;
        if (deadline.hasExpired())
            break;
    }
    *problem = QStringLiteral("the running strip did not answer");
    return PickDelivery::Failed;
}

QString ThisProgramFolder()
{
#if defined(__APPLE__)
    char file[PATH_MAX];
    uint32_t size = sizeof file;
    char* resolved = _NSGetExecutablePath(file, &size) == 0 ? ::realpath(file, nullptr) : nullptr;
#else
    char* resolved = ::realpath("/proc/self/exe", nullptr);
#endif
    if (!resolved)
        return {};
    const QString file = QFile::decodeName(resolved);
    std::free(resolved);
    const qsizetype slash = file.lastIndexOf(u'/');
    return slash > 0 ? file.left(slash) : QStringLiteral("/");
}

} // namespace pastewren
