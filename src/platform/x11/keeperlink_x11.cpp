// Starting the clipboard keeper and handing it each copied text: the small keeper program beside
// this one (or in its libexec folder once installed), over a socket it inherits.
#include "platform/x11/keeperlink.h"

#include "platform/nativeplatform.h"

#include "keeper/keeperchannel.h"
#include "system/readywait_posix.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pastewren::native {

namespace {

// Waits until the descriptor is ready for the given events; false at the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    return posix::WaitReady(fd, events, deadline.deadline<std::chrono::steady_clock>());
}

bool SendAll(int fd, const char* data, std::size_t size, const QDeadlineTimer& deadline)
{
    while (size > 0) {
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (!WaitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

QByteArray KeeperFile(bool programIsKeeper)
{
    const QString folder = ProgramFolder();
    for (const QString& candidate :
         {folder + QLatin1Char('/') + QLatin1String(channel::kClipboardKeeperName),
          folder + QStringLiteral("/" PASTEWREN_KEEPER_FOLDER "/") +
              QLatin1String(channel::kClipboardKeeperName)}) {
        const QByteArray file = QFile::encodeName(candidate);
        if (access(file.constData(), X_OK) == 0)
            return file;
    }
    if (!programIsKeeper)
        return {};
    // A program copied without its keeper keeps the clipboard all the same, at the cost of
    // loading the toolkit's libraries once more: the very file this process runs, even if a
    // newer one has been installed over it since.
    return QByteArrayLiteral("/proc/self/exe");
}

} // namespace

KeeperLink::~KeeperLink()
{
    if (m_channel >= 0)
        close(m_channel);
}

bool KeeperLink::Hand(std::string_view utf8Text, const QDeadlineTimer& deadline)
{
    Reap();
    // A keeper that has ended (another program copied) has closed its end: the channel reads
    // as ready, since a keeper never speaks unasked.
    if (m_channel >= 0) {
        pollfd ended{m_channel, POLLIN, 0};
        if (poll(&ended, 1, 0) != 0)
            Drop(false);
    }
    const bool started = m_channel < 0;
    if (started && !Start())
        return false;
    if (Send(utf8Text, deadline))
        return true;
    // A keeper that ended just now is replaced once.
    if (!started && m_channel < 0 && Start() && Send(utf8Text, deadline))
        return true;
    Drop(true);
    return false;
}

bool KeeperLink::Send(std::string_view utf8Text, const QDeadlineTimer& deadline)
{
    const channel::KeeperTextLength length = utf8Text.size();
    if (length > channel::kLongestKeeperText)
        return false;
    if (!SendAll(m_channel, reinterpret_cast<const char*>(&length), sizeof length, deadline) ||
        !SendAll(m_channel, utf8Text.data(), utf8Text.size(), deadline)) {
        if (errno == EPIPE || errno == ECONNRESET)
            Drop(false);
        return false;
    }
    char answer = 0;
    for (;;) {
        if (!WaitFor(m_channel, POLLIN, deadline))
            return false;
        const ssize_t got = read(m_channel, &answer, 1);
        if (got == 1)
            return answer == channel::kKeeperOwns;
        if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
    }
}

bool KeeperLink::Start()
{
    const QByteArray program = KeeperFile(m_programIsKeeper);
    if (program.isEmpty())
        return false;
    int ends[2];
    // ends[0] is the keeper's, ends[1] ours.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // Moved onto the keeper's descriptor, the keeper's end loses its close-on-exec flag; a
    // descriptor that is already there would keep it, so it is moved elsewhere first.
    if (ends[0] == channel::kClipboardKeeperDescriptor) {
        const int moved = fcntl(ends[0], F_DUPFD_CLOEXEC, channel::kClipboardKeeperDescriptor + 1);
        close(ends[0]);
        ends[0] = moved;
    }
    // Our end never blocks past a deadline.
    fcntl(ends[1], F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], channel::kClipboardKeeperDescriptor);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char name[sizeof channel::kClipboardKeeperName];
    std::copy(std::begin(channel::kClipboardKeeperName), std::end(channel::kClipboardKeeperName),
              name);
    char* const arguments[] = {name, nullptr};
    pid_t keeper = 0;
    const bool started = ends[0] >= 0 && posix_spawn(&keeper, program.constData(), &actions,
                                                     &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (ends[0] >= 0)
        close(ends[0]);
    if (!started) {
        close(ends[1]);
        return false;
    }
    m_channel = ends[1];
    m_keeper = keeper;
    return true;
}

// Lets go of the keeper; stops it first when it must not take the clipboard any more (it did
// not answer in time, and the clipboard goes another way).
void KeeperLink::Drop(bool stop)
{
    if (m_channel >= 0)
        close(m_channel);
    m_channel = -1;
    if (m_keeper > 0) {
        if (stop)
            kill(m_keeper, SIGKILL);
        m_ended.push_back(m_keeper);
    }
    m_keeper = 0;
    Reap();
}

void KeeperLink::Reap()
{
    std::erase_if(m_ended, [](pid_t keeper) { return waitpid(keeper, nullptr, WNOHANG) != 0; });
}

} // namespace pastewren::native
