#pragma once

// What `pastewren --pick` and the running strip say to each other (pickclient.h,
// picklistener.h), the same on every system, and what their channel is named after. The
// standard library alone: the asking program loads no toolkit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pastewren {

// What the user asked the running strip to open.
enum class PickTarget { Templates, Snippets };

// The bytes on the channel. The asking end sends one line, "pastewren-pick/2 templates T\n" or
// "pastewren-pick/2 snippets T\n", where T is when it was sent (SentNow). The strip answers
// kTaken once it has the request, or kLate when the request came too late to act on, and closes
// the channel. Anything else closes the channel unanswered.
//
// `pastewren --copy NAME` sends "pastewren-pick/2 copy-template T N NAME\n" (copy-snippet for a
// snippet), where N is the count of NAME's bytes, which may be any but a zero byte. Either request
// ends in " paste\n" instead when the user asked for the text to be pasted too (--paste), the
// line break then coming after the word. After kTaken
// the strip goes on to copy, and answers once more, at most kLongestOutcome bytes:
// "copied\n", or "not-copied WHY\n" with one line that says why, in UTF-8.
namespace pickmessage {

// The longest name a copy request carries, in bytes.
inline constexpr std::size_t kLongestName = 4096;
// More than any request: whoever sends this much has sent no request.
inline constexpr std::size_t kLongestRequest = 64 + kLongestName;
inline constexpr std::size_t kLongestOutcome = 8192;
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
    // A copy request: what to copy, as the user named it; empty for a request to open.
    std::string copyName;
    // Once copied, the text is pasted into the window the user was typing in.
    bool paste = false;
};

std::string Encode(PickTarget target, std::uint64_t sentMs, bool paste = false);
// A copy request; its name holds no zero byte and is at most kLongestName bytes long.
std::string EncodeCopy(PickTarget target, std::uint64_t sentMs, std::string_view name,
                       bool paste = false);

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

// What became of a copy request the strip took.
struct CopyOutcome {
    bool copied = false;
    std::string why; // not copied: one line that says why
};
// The strip's last answer to a copy request. `why` is cut to fit, and any line break in it made
// a space.
std::string EncodeOutcome(const CopyOutcome& outcome);
std::optional<CopyOutcome> DecodeOutcome(std::string_view answer);

// Reads the answer that follows kTaken to a copy request; nothing when the strip closed the
// channel before it had answered whole, or answered with something else.
template <typename ReadSome>
std::optional<CopyOutcome> ReadOutcome(ReadSome readSome)
{
    std::string answer;
    while (answer.size() < kLongestOutcome && !answer.ends_with('\n')) {
        char buffer[512];
        const long long got =
            readSome(buffer, std::min(sizeof buffer, kLongestOutcome - answer.size()));
        if (got <= 0)
            break;
        answer.append(buffer, std::size_t(got));
    }
    return DecodeOutcome(answer);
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
