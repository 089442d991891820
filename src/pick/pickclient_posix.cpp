// Linux and the BSDs: the strip listens on a Unix socket named after its program folder, in a
// folder of the user's that nobody else may enter: $XDG_RUNTIME_DIR/pastewren, or
// $TMPDIR/pastewren-UID (or the next free of a few names after it) where the session has no
// runtime folder. A lock file beside the socket,
// held by the listening strip for as long as it runs, tells a live strip from a socket left
// behind by one that was killed, and lets only one of two programs started at once listen.
#include "pick/pickclient.h"
#include "pick/picksockets.h"
#include "system/readywait_posix.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#if defined(__APPLE__)
#define MSG_NOSIGNAL 0 // the sockets say so themselves (SO_NOSIGPIPE)
#endif

namespace pastewren {

using picksockets::Descriptor;

namespace {

using Clock = std::chrono::steady_clock;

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
    if (runtime && runtime[0] == '/') {
        if (!IsPrivateFolder(runtime, problem))
            return {};
        const std::string folder = std::string(runtime) + "/pastewren";
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            *problem = "cannot make the folder " + folder + ": " + SystemError(errno);
            return {};
        }
        return IsPrivateFolder(folder, problem) ? folder : std::string();
    }
    // In the temporary folder, which every user may write to, another user may have made the
    // folder of this user's name first: the next of a few names, the same for every program of
    // this user, is taken instead. Only when all are taken is there no channel.
    const char* temporary = std::getenv("TMPDIR");
    const std::string first = std::string(temporary && temporary[0] == '/' ? temporary : "/tmp") +
                              "/pastewren-" + std::to_string(geteuid());
    constexpr int kNames = 8;
    for (int i = 0; i < kNames; ++i) {
        const std::string folder = i == 0 ? first : first + "." + std::to_string(i);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            *problem = "cannot make the folder " + folder + ": " + SystemError(errno);
            return {};
        }
        std::string notPrivate;
        if (IsPrivateFolder(folder, &notPrivate))
            return folder;
    }
    *problem = "the folders " + first + " to " + first + "." + std::to_string(kNames - 1) +
               " are not private to this user (another user may have made them): remove them, "
               "or set XDG_RUNTIME_DIR or TMPDIR to a folder of the user's own";
    return {};
}

// What the strip sends on the connection, as the answer's readers take it (`readSome`): waits for
// it until the time given, and says in `waitedOut` when nothing came by then.
auto ReadUntil(int fd, Clock::time_point until, bool* waitedOut)
{
    return [fd, until, waitedOut](char* buffer, std::size_t room) {
        for (;;) {
            if (!posix::WaitReady(fd, POLLIN, until)) {
                *waitedOut = true;
                return -1LL;
            }
            const ssize_t got = ::recv(fd, buffer, room, 0);
            if (got < 0 && errno == EINTR)
                continue;
            return static_cast<long long>(got);
        }
    };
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
    // One channel for each display: a --pick from the user's other session (a second seat, a
    // remote desktop) reaches the strip of its own display, or starts one there.
    const std::string display =
        pickmessage::SessionDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    const std::string base = folder + "/pick-" + pickmessage::ChannelName(programFolder, display);
    paths->socket = base + ".socket";
    paths->lock = base + ".lock";
    if (!picksockets::AddressOf(paths->socket)) {
        *problem = "the path " + paths->socket + " is too long for a socket";
        return false;
    }
    return true;
}

} // namespace

PickClaim ClaimPickChannel(const std::string& programFolder, ClaimedPickChannel* claimed,
                           std::string* problem)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return PickClaim::Unavailable;

    // The lock goes with the process however it ends, so a strip that was killed leaves it free;
    // no program started from this one (the clipboard keeper, a document's opener) inherits it.
    // A strip removes its lock file when it ends: a lock taken on a file that has just been
    // removed from its path (or replaced there) is nobody's, and is taken again.
    Descriptor lock;
    for (int tries = 0;; ++tries) {
        lock =
            Descriptor(::open(paths.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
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
        if (picksockets::IsFileAt(lock.get(), paths.lock))
            break;
        if (tries == 8) {
            *problem = "cannot lock " + paths.lock + ": it keeps being replaced";
            return PickClaim::Unavailable;
        }
    }
    // A strip that still listens, though its lock file was removed (a cleaner of the temporary
    // folder), keeps its channel.
    if (picksockets::SomeoneListensAt(paths.socket))
        return PickClaim::AnotherListens;

    // Whatever socket is there was left by a strip that has ended.
    ::unlink(paths.socket.c_str());
    Descriptor socket(picksockets::ListenAt(paths.socket));
    if (!socket.valid()) {
        *problem = "cannot listen on " + paths.socket + ": " + SystemError(errno);
        return PickClaim::Unavailable;
    }
    *claimed = ClaimedPickChannel(
        PastewrenPickChannel{socket.release(), lock.release(), paths.socket.c_str()});
    return PickClaim::Listening;
}

namespace {

// Sends a request, to open (an empty name) or to copy, and reads the answers.
PickDelivery Deliver(const std::string& programFolder, PickTarget target, std::string_view copyName,
                     bool paste, int timeoutMs, std::string* problem,
                     pickmessage::CopyOutcome* outcome)
{
    ChannelPaths paths;
    if (!PathsFor(programFolder, &paths, problem))
        return PickDelivery::Failed;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const sockaddr_un address = *picksockets::AddressOf(paths.socket);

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
        const std::string message =
            copyName.empty()
                ? pickmessage::Encode(target, pickmessage::SentNow(), paste)
                : pickmessage::EncodeCopy(target, pickmessage::SentNow(), copyName, paste);
        if (::send(fd.get(), message.data(), message.size(), MSG_NOSIGNAL) !=
            ssize_t(message.size())) {
            if (Clock::now() >= deadline)
                break;
            continue;
        }
        const Clock::time_point answerBy = std::min(
            deadline, Clock::now() + std::chrono::milliseconds(pickmessage::kAnswerWaitMs));
        bool waitedOut = false;
        const pickmessage::Answer answer =
            pickmessage::ReadAnswer(ReadUntil(fd.get(), answerBy, &waitedOut));
        if (const auto said = Delivered(answer, waitedOut, problem)) {
            if (*said != PickDelivery::Taken || copyName.empty())
                return *said;
            // Taken: the strip reads the library and copies, then says how it went.
            const Clock::time_point outcomeBy =
                Clock::now() + std::chrono::milliseconds(kCopyOutcomeWaitMs);
            waitedOut = false;
            const auto copied =
                pickmessage::ReadOutcome(ReadUntil(fd.get(), outcomeBy, &waitedOut));
            return CopyDelivered(copied, waitedOut, outcome, problem);
        }
        if (Clock::now() >= deadline)
            break;
    }
    *problem = "the running strip did not answer";
    return PickDelivery::Failed;
}

} // namespace

PickDelivery DeliverPickRequest(const std::string& programFolder, PickTarget target, int timeoutMs,
                                std::string* problem, bool paste)
{
    return Deliver(programFolder, target, {}, paste, timeoutMs, problem, nullptr);
}

PickDelivery DeliverCopyRequest(const std::string& programFolder, PickTarget target,
                                std::string_view name, int timeoutMs, std::string* problem,
                                pickmessage::CopyOutcome* outcome, bool paste)
{
    return Deliver(programFolder, target, name, paste, timeoutMs, problem, outcome);
}

} // namespace pastewren
