#pragma once

// POSIX: waiting for a descriptor with a deadline, as the pick channel's asking end and the
// strip's link to its clipboard keeper both do.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <poll.h>

namespace pastewren::posix {

// Waits until the descriptor is ready for the events; false on a failure, or at the deadline
// unless it is ready by then.
inline bool WaitReady(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, int(std::clamp<long long>(left.count(), 0, INT_MAX)));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

} // namespace pastewren::posix
