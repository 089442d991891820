#pragma once

// What `pastewren --pick` and the running strip say to each other (pickclient.h,
// picklistener.h), the same on every system, and what their channel is named after. The
// standard library alone: the asking program loads no toolkit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pastewren {

// What the user asked the running strip to open.
enum class PickTarget { Templates, Snippets };

// The bytes on the channel. The asking end sends one line, "pastewren-pick/2 templates T\n" or
// "pastewren-pick/2 snippets T\n", where T is when it was sent (SentNow). The strip answers
// kTaken once it has the request, or kLate when the request came too late to act on, and closes
// the channel. Anything else closes the channel unanswered.
namespace pickmessage {

// More than any request: whoever sends this much has sent no request.
inline constexpr std::size_t kLongestRequest = 64;
inline constexpr std::string_view kTaken = "taken\n";
inline constexpr std::string_view kLate = "late\n";

// A request is acted on now or never. Read later than this after it was sent (the strip was
// frozen or busy), it is dropped: the user has given up on it, and what they type meanwhile is
// meant for another program. The asking end waits for an answer a little longer than this, so
// its status always says what happened.
inline constexpr std::uint64_t kLatestMs = 1000;
inline constexpr std::uint64_t kAnswerWaitMs = 2 * kLatestMs;

// The time on the system's monotonic clock, in milliseconds: one clock for every program of the
// machine, which a changed wall clock does not move.
std::uint64_t SentNow();

struct Request {
    PickTarget target = PickTarget::Templates;
    std::uint64_t sentMs = 0;
};

std::string Encode(PickTarget target, std::uint64_t sentMs);

enum class Reading {
    Incomplete, // so far a request may follow: wait for more
    Complete,   // a whole request, and nothing after it
    Garbage,    // never a request, however much follows
};
// Reads what a client has sent so far; gives the request when it is complete.
Reading Decode(std::string_view received, Request* request);

// Whether a request read at `nowMs` came too late to act on. One sent "later" than now comes
// from a clock that is not this one (another time namespace): its age cannot be told, and the
// asking end's still waiting for the answer is what decides.
bool TooLate(const Request& request, std::uint64_t nowMs);

enum class Answer { Taken, Late, None };

// Reads the strip's answer to a request with `readSome(buffer, room)`, which gives how many bytes
// it read, 0 or less once no more come.
template <typename ReadSome>
Answer ReadAnswer(ReadSome readSome)
{
    std::string answer;
    while (answer.size() < kTaken.size()) {
        char buffer[kTaken.size()];
        const long long got = readSome(buffer, sizeof buffer - answer.size());
        if (got <= 0)
            break;
        answer.append(buffer, std::size_t(got));
    }
    if (answer == kTaken)
        return Answer::Taken;
    return answer == kLate ? Answer::Late : Answer::None;
}

// The display a program of this session shows its windows on, as its environment names it
// (DISPLAY, and WAYLAND_DISPLAY where there is no X display), in one form for the same display
// however it is written (":0", ":0.0" and "unix:0" are one display); empty where it names none.
std::string SessionDisplay(const char* x11Display, const char* waylandDisplay);

// The channel's name for a program folder (its path in UTF-8) and a display (SessionDisplay):
// the same folder on the same display always gives the same name, and names of different
// folders, or of one folder on different displays, differ. 32 hexadecimal digits.
std::string ChannelName(std::string_view programFolder, std::string_view display = {});

} // namespace pickmessage

} // namespace pastewren
