// POSIX: a claimed channel is a listening Unix socket and the lock file beside it
// (pickclient_posix.cpp).
#include "pick/claimedchannel.h"

#include "pick/picksockets.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pastewren {

namespace {

// The lock file beside the socket (pickclient_posix.cpp names them).
std::string LockPath(const std::string& socketPath)
{
    const std::string suffix = ".socket";
    return socketPath.size() > suffix.size() &&
                   socketPath.compare(socketPath.size() - suffix.size(), suffix.size(), suffix) == 0
               ? socketPath.substr(0, socketPath.size() - suffix.size()) + ".lock"
               : std::string();
}

// Whether the file at the path is the one of that device and number.
bool IsFile(const std::string& path, std::uint64_t device, std::uint64_t file)
{
    struct stat there {};
    return ::lstat(path.c_str(), &there) == 0 && std::uint64_t(there.st_dev) == device &&
           std::uint64_t(there.st_ino) == file;
}

} // namespace

ClaimedPickChannel::ClaimedPickChannel(const PastewrenPickChannel& handed)
    : m_listening(handed.listening), m_lock(handed.lock), m_name(handed.name ? handed.name : "")
{
    // Just made at the name by the claim.
    struct stat there {};
    if (m_listening >= 0 && ::lstat(m_name.c_str(), &there) == 0) {
        m_placedDevice = std::uint64_t(there.st_dev);
        m_placedFile = std::uint64_t(there.st_ino);
    }
}

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (m_listening >= 0) {
        // Still holding the lock, so the socket is this program's own: the next strip finds
        // the place clean. The socket goes only if it is still the one this strip made.
        if (IsFile(m_name, m_placedDevice, m_placedFile))
            ::unlink(m_name.c_str());
        ::close(int(m_listening));
    }
    if (m_lock >= 0) {
        // Removed while still locked: a program that opened it in the meantime finds its lock
        // on a file that is no longer there, and opens the path again (pickclient_posix.cpp).
        const std::string lock = LockPath(m_name);
        struct stat held {};
        if (!lock.empty() && ::fstat(int(m_lock), &held) == 0 &&
            IsFile(lock, std::uint64_t(held.st_dev), std::uint64_t(held.st_ino)))
            ::unlink(lock.c_str());
        ::close(int(m_lock));
    }
}

bool ClaimedPickChannel::ListenAgainIfRemoved()
{
    struct stat there {};
    if (m_listening < 0 || ::lstat(m_name.c_str(), &there) == 0 || errno != ENOENT)
        return false;
    const int socket = picksockets::ListenAt(m_name);
    if (socket < 0)
        return false;
    ::close(int(m_listening));
    m_listening = socket;
    if (::lstat(m_name.c_str(), &there) == 0) {
        m_placedDevice = std::uint64_t(there.st_dev);
        m_placedFile = std::uint64_t(there.st_ino);
    }
    return true;
}

} // namespace pastewren
