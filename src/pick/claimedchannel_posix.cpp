// POSIX: a claimed channel is a listening Unix socket and the lock file beside it
// (pickclient_posix.cpp).
#include "pick/claimedchannel.h"

#include <unistd.h>

namespace pastewren {

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (m_listening >= 0) {
        // Still holding the lock, so the socket is this program's own: the next strip finds
        // the place clean.
        ::unlink(m_name.c_str());
        ::close(int(m_listening));
    }
    if (m_lock >= 0)
        ::close(int(m_lock));
}

} // namespace pastewren
