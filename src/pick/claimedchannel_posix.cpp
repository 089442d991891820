// POSIX: a claimed channel is a listening Unix socket and the lock file beside it
// (pickclient_posix.cpp).
#include "pick/claimedchannel.h"

#include "pick/picksockets.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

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

// Which file is at the path: its device and number, to tell it later from another put in its
// place; none (zeros) where there is no file.
std::pair<std::uint64_t, std::uint64_t> FileAt(const std::string& path)
{
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0)
        return {0, 0};
    return {std::uint64_t(there.st_dev), std::uint64_t(there.st_ino)};
}

} // namespace

ClaimedPickChannel::ClaimedPickChannel(const PastewrenPickChannel& handed)
    : m_listening(handed.listening), m_lock(handed.lock), m_name(handed.name ? handed.name : "")
{
    // Just made at the name by the claim.
    if (m_listening >= 0)
        std::tie(m_placedDevice, m_placedFile) = FileAt(m_name);
}

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (m_listening >= 0) {
        // Still holding the lock, so the socket is this program's own: the next strip finds
        // the place clean. The socket goes only if it is still the one this strip made.
        if (m_placedFile != 0 && FileAt(m_name) == std::pair(m_placedDevice, m_placedFile))
            ::unlink(m_name.c_str());
        ::close(int(m_listening));
    }
    if (m_lock >= 0) {
        // Removed while still locked: a program that opened it in the meantime finds its lock
        // on a file that is no longer there, and opens the path again (pickclient_posix.cpp).
        const std::string lock = LockPath(m_name);
        if (!lock.empty() && picksockets::IsFileAt(int(m_lock), lock))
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
    std::tie(m_placedDevice, m_placedFile) = FileAt(m_name);
    return true;
}

} // namespace pastewren
