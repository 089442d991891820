// POSIX: the pick channel's sockets, as both its ends make and take them.
#include "pick/picksockets.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pastewren::picksockets {

namespace {

// Made without blocking, and closed in programs started from this one.
void PrepareDescriptor(int fd)
{
#if defined(__APPLE__)
    // macOS has no SOCK_CLOEXEC or SOCK_NONBLOCK flags, so each is set after creation;
    // SO_NOSIGPIPE makes writing to a closed peer fail with EPIPE instead of ending the process.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
#else
    (void)fd; // made so at once
#endif
}

} // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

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
    // On Linux SO_PEERCRED gives the peer's credentials, compared with this process's effective
    // user, not its real one.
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

std::optional<sockaddr_un> AddressOf(const std::string& path)
{
    sockaddr_un address{};
    // The test is >= because the path needs a terminating zero byte, which the zeroed address
    // provides: with a 108-byte sun_path, 107 bytes is the longest path.
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

int ListenAt(const std::string& path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        // The reason is set here so that a caller reads errno alike for every failure.
        errno = ENAMETOOLONG;
        return -1;
    }
    Descriptor socket(NewSocket());
    if (!socket.valid() ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(socket.get(), 16) != 0)
        return -1;
    // Released so that the destructor leaves it open; on each failure above, the destructor closes
    // the half-made socket.
    return socket.release();
}

bool SomeoneListensAt(const std::string& path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    // Without an address the descriptor stays invalid, and the && below never reaches &*address.
    Descriptor socket(address ? NewSocket() : -1);
    // A listening socket takes the connection at once, or says that its queue is full.
    return socket.valid() && (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address),
                                        sizeof *address) == 0 ||
                              errno == EAGAIN);
}

bool IsFileAt(int fd, const std::string& path)
{
    struct stat held {};
    struct stat there {};
    // lstat, not stat, so a symbolic link placed at the path is not followed; matching device and
    // inode means the very same file.
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace pastewren::picksockets
