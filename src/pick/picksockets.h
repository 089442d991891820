#pragma once

// POSIX: what both ends of the pick channel do with its Unix sockets (picksockets_posix.cpp).

#include <optional>
#include <string>
#include <sys/un.h>
#include <utility>

namespace pastewren::picksockets {

// A descriptor closed when it goes out of scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor();

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// A stream socket, or one taken from a listening socket, that no started program inherits and
// that never blocks; -1 on a failure (errno says why).
int NewSocket();
int AcceptFrom(int listening);

// Whether the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

// The address of a socket at the path; none where the path is too long for one.
std::optional<sockaddr_un> AddressOf(const std::string& path);

// A new socket listening at the path (which must be free); -1 on a failure (errno says why).
int ListenAt(const std::string& path);

// Whether a strip listens at the path: a connection to it is taken.
bool SomeoneListensAt(const std::string& path);

// Whether the open descriptor is the file at the path now, not one removed or replaced there.
bool IsFileAt(int fd, const std::string& path);

} // namespace pastewren::picksockets
