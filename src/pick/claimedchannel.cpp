// The claimed channel's owner, the same on every system but for how it lets the channel go
// (claimedchannel_posix.cpp, claimedchannel_win.cpp).
#include "pick/claimedchannel.h"

#include <utility>

namespace pastewren {

ClaimedPickChannel::ClaimedPickChannel(ClaimedPickChannel&& other) noexcept
    : m_listening(std::exchange(other.m_listening, -1)), m_lock(std::exchange(other.m_lock, -1)),
      m_name(std::move(other.m_name)), m_placedDevice(std::exchange(other.m_placedDevice, 0)),
      m_placedFile(std::exchange(other.m_placedFile, 0))
{
}

ClaimedPickChannel& ClaimedPickChannel::operator=(ClaimedPickChannel&& other) noexcept
{
    std::swap(m_listening, other.m_listening);
    std::swap(m_lock, other.m_lock);
    std::swap(m_name, other.m_name);
    std::swap(m_placedDevice, other.m_placedDevice);
    std::swap(m_placedFile, other.m_placedFile);
    return *this;
}

PastewrenPickChannel ClaimedPickChannel::HandOver()
{
    if (!Held())
        return PastewrenPickChannel{-1, -1, nullptr};
    return PastewrenPickChannel{std::exchange(m_listening, -1), std::exchange(m_lock, -1),
                                m_name.c_str()};
}

} // namespace pastewren
