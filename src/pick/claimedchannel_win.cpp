// Windows: a claimed channel is the first instance of its named pipe (pickclient_win.cpp).
#include "pick/claimedchannel.h"

#include <windows.h>

namespace pastewren {

ClaimedPickChannel::ClaimedPickChannel(const PastewrenPickChannel& handed)
    : m_listening(handed.listening), m_lock(handed.lock), m_name(handed.name ? handed.name : "")
{
}

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (Held())
        CloseHandle(reinterpret_cast<HANDLE>(m_listening));
}

bool ClaimedPickChannel::ListenAgainIfRemoved()
{
    return false; // a pipe is no file that can be removed from under it
}

} // namespace pastewren
