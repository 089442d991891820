// Linux and the BSDs: the strip listens on a Unix socket named after its program folder, in a
// folder of the user's that nobody else may enter: $XDG_RUNTIME_DIR/pastewren, or
// $TMPDIR/pastewren-UID where the session has no runtime folder. A lock file beside the socket,
// held by the listening strip for as long as it runs, tells a live strip from a socket left
// behind by one that was killed, and lets only one of two programs started at once listen.
#include "pick/pickclient.h"
#include "pick/picksockets.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

#if defined(__APPLE__)
#define MSG_NOSIGNAL 0 // the sockets say so themselves (SO_NOSIGPIPE)
#endif

namespace pastewren {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor closed when it goes out of scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::string SystemError(int error)
{
    return std::strerror(error);
}

// Whether the path is a real folder (not a link to one), the user's own, that nobody else may
// enter; says why not otherwise.
bool IsPrivateFolder(const std::string& folder, std::string* problem)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        *problem = "cannot look at the folder " + folder + ": " + SystemError(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 0077) != 0) {
        *problem = "the folder " + folder +
                   " is not private to this user: it must be a folder of the user's own that "
                   "only the user may open (mode 700)";
        return false;
    }
    return true;
}

// The user's private folder for the channel, made when missing. A folder that another user
// could write to could hold a socket of theirs, which would then get the user's requests: the
// session's runtime folder, as the desktop makes it, is the user's alone; without one, a folder
// of the user's own in the temporary folder.
std::string ChannelFolder(std::string* problem)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && runtime[0] == '/') {
        if (!IsPrivateFolder(runtime, problem))
            return {};
        folder = std::string(runtime) + "/pastewren";
    } else {
        const char* temporary = std::getenv("TMPDIR");
        folder = std::string(temporary && temporary[0] == '/' ? temporary : "/tmp") +
                 "/pastewren-" + std::to_string(geteuid());
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *problem = "cannot make the folder " + folder + ": " + SystemError(errno);
        return {};
    }
    return IsPrivateFolder(folder, problem) ? folder : std::string();
}

struct ChannelPaths {
    std::string socket;
    std::string lock;
};

bool PathsFor(const std::string& programFolder, ChannelPaths* paths, std::string* problem)
{
    if (programFolder.empty()) {
        *problem = "the program's own folder cannot be found";
        return false;
    }
    const std::string folder = ChannelFolder(problem);
    if (folder.empty())
        return false;
    const std::string base = folder + "/pick-" + pickmessage::ChannelName(programFolder);
    paths->socket = base + ".socket";
    paths->lock = base + ".lock";
    if (paths->socket.size() >= sizeof(sockaddr_un::sun_path)) {
        *problem = "the path " + paths->socket + " is too long for a socket";
        return false;
    }
    return true;
}

sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// Waits until the descriptor is ready for the events; false at the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, MillisecondsLeft(deadline));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

// Made without blocking, and closed in programs started from this one.
void PrepareDescriptor(int fd)
{
#if defined(__APPLE__)
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
#else
    (void)fd; // made so at once
#endif
}

} // namespace

namespace picksockets {

int NewSocket()
{
#if defined(__APPLE__)
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#endif
    if (fd >= 0)
        PrepareDescriptor(fd);
    return fd;
}

int AcceptFrom(int listening)
{
#if defined(__APPLE__)
    const int fd = ::accept(listening, nullptr, nullptr);
#else
    const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#endif
    if (fd >= 0)
        PrepareDescriptor(fd);
    return fd;
}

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

} // namespace picksockets

ClaimedPickChannel::ClaimedPickChannel(ClaimedPickChannel&& other) noexcept
    : lock(std::exchange(other.lock, -1)), socket(std::exchange(other.socket, -1)),
      socketPath(std::move(other.socketPath))
{
}

ClaimedPickChannel& ClaimedPickChannel::operator=(ClaimedPickChannel&& other) noexcept
{
    std::swap(lock, other.lock);
    std::swap(socket, other.socket);
    std::swap(socketPath, other.socketPath);
    return *this;
}

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (socket >= 0) {
        // Still holding the lock, so the socket is this program's own: the next strip finds
        // the place clean.
        ::unlink(socketPath.c_str());
        ::close(socket);
    }
    if (lock >= 0)
        ::close(lock);
}

bool ClaimedPickChannel::Held() const
{
    return socket >= 0;
}

PickClaim ClaimPickChannel(const std::string& programFolder, ClaimedPickChannel* claimed,
                           std::string* problem)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return PickClaim::Unavailable;

    // The lock goes with the process however it ends, so a strip that was killed leaves it free;
    // no program started from this one (the clipboard keeper, a document's opener) inherits it.
    Descriptor lock(::open(paths.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.valid()) {
        *problem = "cannot open " + paths.lock + ": " + SystemError(errno);
        return PickClaim::Unavailable;
    }
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return PickClaim::AnotherListens;
        *problem = "cannot lock " + paths.lock + ": " + SystemError(errno);
        return PickClaim::Unavailable;
    }

    // Whatever socket is there was left by a strip that has ended.
    ::unlink(paths.socket.c_str());
    Descriptor socket(picksockets::NewSocket());
    const sockaddr_un address = AddressOf(paths.socket);
    if (!socket.valid() ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.get(), 16) != 0) {
        *problem = "cannot listen on " + paths.socket + ": " + SystemError(errno);
        return PickClaim::Unavailable;
    }
    ClaimedPickChannel made;
    made.lock = lock.release();
    made.socket = socket.release();
    made.socketPath = paths.socket;
    *claimed = std::move(made);
    return PickClaim::Listening;
}

PickDelivery DeliverPickRequest(const std::string& programFolder, PickTarget target, int timeoutMs,
                                std::string* problem)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return PickDelivery::Failed;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const sockaddr_un address = AddressOf(paths.socket);
    const std::string_view message = pickmessage::Encode(target);

    // A strip that drops the connection unanswered had too many clients waiting at that moment:
    // the request is sent again, as long as there is time.
    for (;;) {
        Descriptor fd(picksockets::NewSocket());
        if (!fd.valid()) {
            *problem = "cannot make a socket: " + SystemError(errno);
            return PickDelivery::Failed;
        }
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (errno == ENOENT || errno == ECONNREFUSED)
                return PickDelivery::NoStrip;
            if (errno != EAGAIN && errno != EINTR) {
                *problem = "cannot reach the strip at " + paths.socket + ": " + SystemError(errno);
                return PickDelivery::Failed;
            }
            // The strip has as many connections waiting as it takes: a moment later.
            if (Clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (!picksockets::PeerIsThisUser(fd.get())) {
            *problem = "the socket " + paths.socket + " belongs to another user";
            return PickDelivery::Failed;
        }
        // The request fits in the socket's buffer of a new connection.
        if (::send(fd.get(), message.data(), message.size(), MSG_NOSIGNAL) !=
            ssize_t(message.size())) {
            if (Clock::now() >= deadline)
                break;
            continue;
        }
        std::string answer;
        while (answer.size() < pickmessage::kTaken.size() && WaitFor(fd.get(), POLLIN, deadline)) {
            char buffer[pickmessage::kTaken.size()];
            const ssize_t got = ::recv(fd.get(), buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            answer.append(buffer, std::size_t(got));
        }
        if (answer == pickmessage::kTaken)
            return PickDelivery::Taken;
        if (Clock::now() >= deadline)
            break;
    }
    *problem = "the running strip did not answer";
    return PickDelivery::Failed;
}

} // namespace pastewren
