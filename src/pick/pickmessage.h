#pragma once

// What `pastewren --pick` and the running strip say to each other (pickclient.h,
// picklistener.h), the same on every system, and what their channel is named after. The
// standard library alone: the asking program loads no toolkit.

#include <cstddef>
#include <string>
#include <string_view>

namespace pastewren {

// What the user asked the running strip to open.
enum class PickTarget { Templates, Snippets };

// The bytes on the channel. The asking end sends one line, "pastewren-pick/1 templates\n" or
// "pastewren-pick/1 snippets\n"; the strip answers kTaken once it has the request, and closes
// the channel. Anything else closes the channel unanswered.
namespace pickmessage {

// More than any request: whoever sends this much has sent no request.
inline constexpr std::size_t kLongestRequest = 64;
inline constexpr std::string_view kTaken = "taken\n";

std::string_view Encode(PickTarget target);

enum class Reading {
    Incomplete, // so far a request may follow: wait for more
    Complete,   // a whole request, and nothing after it
    Garbage,    // never a request, however much follows
};
// Reads what a client has sent so far; gives the target when the request is complete.
Reading Decode(std::string_view received, PickTarget* target);

// Reads the strip's answer to a request with `readSome(buffer, room)`, which gives how many bytes
// it read, 0 or less once no more come; says whether the strip took the request.
template <typename ReadSome>
bool ReadTaken(ReadSome readSome)
{
    std::string answer;
    while (answer.size() < kTaken.size()) {
        char buffer[kTaken.size()];
        const long long got = readSome(buffer, sizeof buffer);
        if (got <= 0)
            break;
        answer.append(buffer, std::size_t(got));
    }
    return answer == kTaken;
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
