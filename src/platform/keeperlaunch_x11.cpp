// Starting the clipboard keeper from the ending strip: the small keeper program beside this one
// (or in its libexec folder once installed), else this program's own file started again as the
// keeper, with the text written into a pipe it inherits.
#include "platform/keeperlaunch.h"

#include "platform/keeperchannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace pastewren::native {

namespace {

bool SendAll(int fd, const char* data, std::size_t size, const QDeadlineTimer& deadline)
{
    while (size > 0) {
        const ssize_t sent = write(fd, data, size);
        if (sent > 0) {
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd ready{fd, POLLOUT, 0};
        const qint64 left = deadline.remainingTime();
        if (left == 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return false;
    }
    return true;
}

QByteArray KeeperFile()
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {folder + QLatin1Char('/') + QLatin1String(kClipboardKeeperName),
          folder + QStringLiteral("/" PASTEWREN_KEEPER_FOLDER "/") +
              QLatin1String(kClipboardKeeperName)}) {
        const QByteArray file = QFile::encodeName(candidate);
        if (access(file.constData(), X_OK) == 0)
            return file;
    }
    // A program copied without its keeper keeps the clipboard all the same, at the cost of
    // loading the toolkit's libraries once more.
#if defined(Q_OS_LINUX)
    // The very file this process runs, even if a newer one has been installed over it since.
    return QByteArrayLiteral("/proc/self/exe");
#else
    return QFile::encodeName(QCoreApplication::applicationFilePath());
#endif
}

} // namespace

int SpawnClipboardKeeper()
{
    int channel[2];
    // channel[0] is the keeper's end, channel[1] ours.
    if (pipe2(channel, O_CLOEXEC) != 0)
        return -1;
    // A large text passes in fewer turns of the two processes through a larger pipe, where the
    // system allows one; and the writing end never blocks past the deadline.
    fcntl(channel[1], F_SETPIPE_SZ, 1 << 20);
    fcntl(channel[1], F_SETFL, O_NONBLOCK);
    // Moved onto the keeper's descriptor, the keeper's end loses its close-on-exec flag; a
    // descriptor that is already there would keep it, so it is moved elsewhere first.
    if (channel[0] == kClipboardKeeperDescriptor) {
        const int moved = fcntl(channel[0], F_DUPFD_CLOEXEC, kClipboardKeeperDescriptor + 1);
        close(channel[0]);
        channel[0] = moved;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[0], kClipboardKeeperDescriptor);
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

    const QByteArray program = KeeperFile();
    char name[sizeof kClipboardKeeperName];
    std::copy(std::begin(kClipboardKeeperName), std::end(kClipboardKeeperName), name);
    char* const arguments[] = {name, nullptr};
    pid_t keeper = 0;
    const bool started = channel[0] >= 0 && posix_spawn(&keeper, program.constData(), &actions,
                                                        &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (channel[0] >= 0)
        close(channel[0]);
    if (!started) {
        close(channel[1]);
        return -1;
    }
    return channel[1];
}

bool HandTextToKeeper(int channel, std::string_view utf8Text, const QDeadlineTimer& deadline)
{
    // The program is ending: a keeper that has died must not take it down with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    const KeeperTextLength length = utf8Text.size();
    const bool handed =
        SendAll(channel, reinterpret_cast<const char*>(&length), sizeof length, deadline) &&
        SendAll(channel, utf8Text.data(), utf8Text.size(), deadline);
    close(channel);
    return handed;
}

} // namespace pastewren::native
