/*
 * Waits on the X server with deadlines. AwaitReply and AwaitEvent first flush queued requests and
 * take what libxcb already holds. Otherwise they sleep in poll on the connection's descriptor
 * until it is readable or the deadline passes. AwaitSync is a GetInputFocus round trip through
 * AwaitReply. Deadlines are NowMs() values from the monotonic clock, so a change of wall-clock
 * time does not move them.
 */
#include "keeper/serverwaits.h"

#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <poll.h>

namespace pastewren::keeper {

namespace {

// Sleeps until the connection has something to read, at most until the deadline; false once it
// has passed or the connection has broken.
bool WaitReadable(xcb_connection_t* connection, std::int64_t deadlineMs)
{
    if (xcb_connection_has_error(connection) != 0)
        return false;
    const std::int64_t left = deadlineMs - NowMs();
    if (left <= 0)
        return false;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    // The sleep is capped at a minute so the int timeout cannot overflow on a far deadline; the
    // caller's loop then simply waits again.
    const int got = poll(&readable, 1, static_cast<int>(std::min<std::int64_t>(left, 60'000)));
    // An interrupted poll counts as a wake, so the caller polls once more instead of giving up.
    return got >= 0 || errno == EINTR;
}

} // namespace

std::int64_t NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void* AwaitReply(xcb_connection_t* connection, unsigned int sequence, std::int64_t deadlineMs)
{
    xcb_flush(connection);
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // Nonzero means the request is settled. Either the reply came, or an error did: the error
        // is freed and reply is then null.
        if (xcb_poll_for_reply(connection, sequence, &reply, &error) != 0) {
            std::free(error);
            return reply;
        }
        if (!WaitReadable(connection, deadlineMs)) {
            xcb_discard_reply(connection, sequence);
            return nullptr;
        }
    }
}

bool AwaitSync(xcb_connection_t* connection, std::int64_t deadlineMs)
{
    return Await<xcb_get_input_focus_reply_t>(connection, xcb_get_input_focus(connection).sequence,
                                              deadlineMs) != nullptr;
}

Reply<xcb_generic_event_t> AwaitEvent(xcb_connection_t* connection, std::int64_t deadlineMs)
{
    xcb_flush(connection);
    for (;;) {
        if (auto event = Owned(xcb_poll_for_event(connection)))
            return event;
        if (!WaitReadable(connection, deadlineMs))
            return Owned<xcb_generic_event_t>(nullptr);
    }
}

} // namespace pastewren::keeper
