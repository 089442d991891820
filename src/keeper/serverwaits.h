#pragma once

// The keeper's waits on the X server, each with a deadline: a server that stops answering the
// keeper (another client holding it grabbed, say) cannot hold it for good, and a wait that
// depends on what other clients do never lasts longer than the deadline either.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace pastewren::keeper {

// How long the keeper waits for the X server's answer to one request: an X server answers in
// well under a millisecond, a loaded one within a few.
inline constexpr std::int64_t kServerAnswerMs = 1000;

// Milliseconds by a clock that only goes forward.
std::int64_t NowMs();

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// The reply to the request of this sequence number, or nothing: the request failed, the
// connection broke, or the deadline (NowMs()) passed, and the reply is dropped when it comes.
void* AwaitReply(xcb_connection_t* connection, unsigned int sequence, std::int64_t deadlineMs);

template <typename T>
Reply<T> Await(xcb_connection_t* connection, unsigned int sequence, std::int64_t deadlineMs)
{
    return Owned(static_cast<T*>(AwaitReply(connection, sequence, deadlineMs)));
}

// Whether the server has dealt with every request sent so far by the deadline: the errors of
// checked requests are then at hand, without waiting.
bool AwaitSync(xcb_connection_t* connection, std::int64_t deadlineMs);

// The next event (or error), or nothing once the deadline has passed.
Reply<xcb_generic_event_t> AwaitEvent(xcb_connection_t* connection, std::int64_t deadlineMs);

} // namespace pastewren::keeper
