#pragma once

// The pick channel claimed for a strip that is about to start (pickclient.h): of two programs
// started at once, only one holds it. It goes with this object unless handed on, to the strip's
// module or to the strip's listener. One file per system implements it; both the asking end and
// the listening end link it.

#include "pick/pickhandover.h"

#include <cstdint>
#include <string>

namespace pastewren {

class ClaimedPickChannel {
public:
    ClaimedPickChannel() = default;
    // Takes over a channel handed on as it is, just claimed: it is this object's to close from
    // now on.
    explicit ClaimedPickChannel(const PastewrenPickChannel& handed);
    ClaimedPickChannel(ClaimedPickChannel&& other) noexcept;
    ClaimedPickChannel& operator=(ClaimedPickChannel&& other) noexcept;
    ClaimedPickChannel(const ClaimedPickChannel&) = delete;
    ClaimedPickChannel& operator=(const ClaimedPickChannel&) = delete;
    ~ClaimedPickChannel();

    bool Held() const { return m_listening != -1; }
    // The listening socket's descriptor, or the pipe's first instance (a HANDLE).
    std::intptr_t Listening() const { return m_listening; }
    // The socket's path, or the program folder the pipe is named after.
    const std::string& Name() const { return m_name; }

    // Listens anew where the channel's socket was removed from under it (a cleaner of the
    // temporary folder): true when it did, and Listening() gives the new socket. Nothing to do
    // where the channel is no file (Windows' pipes).
    bool ListenAgainIfRemoved();

    // Hands the channel on: it is the taker's to close from now on. The name it gives stays
    // valid for as long as this object lives.
    PastewrenPickChannel HandOver();

private:
    std::intptr_t m_listening = -1;
    std::intptr_t m_lock = -1;
    std::string m_name;
    // Which file at the name is the one this channel placed there, where the channel is a file:
    // only that one is removed when it ends (another strip may have placed its own since).
    std::uint64_t m_placedDevice = 0;
    std::uint64_t m_placedFile = 0;
};

} // namespace pastewren
