// Windows: a claimed channel is the first instance of its named pipe (pickclient_win.cpp).
#include "pick/claimedchannel.h"

#include <windows.h>

namespace pastewren {

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (Held())
        CloseHandle(reinterpret_cast<HANDLE>(m_listening));
}

} // namespace pastewren
