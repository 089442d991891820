#pragma once

// How `pastewren --pick` reaches the strip that runs from the same program folder, for the same
// user: the strip listens on a channel of its own (on POSIX systems a Unix socket in a folder
// only the user may enter, on Windows a named pipe only the user may open), the asking program
// sends one short request (pickmessage.h) and returns once the strip has taken it. This is the
// asking end, and the claim a strip makes on its channel before it starts; both run before any
// toolkit loads, on the system's calls alone. The strip's listening end is picklistener.h, and
// the claimed channel's owner, which both ends know, claimedchannel.h. One file per system
// implements them.

#include "pick/claimedchannel.h"
#include "pick/pickmessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace pastewren {

enum class PickClaim {
    Listening,      // the channel is this program's: it is the strip now
    AnotherListens, // a strip of this folder listens already, or is about to
    Unavailable,    // the channel cannot be made here: the problem says why
};
PickClaim ClaimPickChannel(const std::string& programFolder, ClaimedPickChannel* claimed,
                           std::string* problem);

enum class PickDelivery {
    Taken,   // the running strip has the request
    NoStrip, // no strip of this folder listens
    Failed,  // a strip may listen but could not be reached, or will not act on the request
             // (it came too late): the problem says why
};
// Sends the request to the strip of the program folder, and tries for up to the given time to
// reach it; once sent, a request is answered at once or never acted on
// (pickmessage::kAnswerWaitMs). On Windows the strip may then take the foreground, which the
// program started by the user's key holds. With `paste`, the strip pastes what the user picks
// into the window they were typing in.
PickDelivery DeliverPickRequest(const std::string& programFolder, PickTarget target, int timeoutMs,
                                std::string* problem, bool paste = false);

// For `pastewren --copy`: sends the strip of the program folder the request to copy the named
// template or snippet, and once it has taken it, waits for what became of it (the strip reads
// the library first, which may take a while on a slow share): Taken with the outcome, NoStrip,
// or Failed with the problem. The strip copies nothing once the asking end has stopped waiting.
// With `paste`, it pastes what it copied into the window the user was typing in.
PickDelivery DeliverCopyRequest(const std::string& programFolder, PickTarget target,
                                std::string_view name, int timeoutMs, std::string* problem,
                                pickmessage::CopyOutcome* outcome, bool paste = false);

// How long the asking end of a copy waits for its outcome once the strip has taken it.
inline constexpr int kCopyOutcomeWaitMs = 60'000;

// What the strip's answer to a request, or its silence, means for the asking end, the same on
// every system: how the delivery ended, or nothing when the strip dropped the connection
// unanswered (too many clients waited) and the request may be sent again. `waitedOut` says no
// answer came in the time one may come.
std::optional<PickDelivery> Delivered(pickmessage::Answer answer, bool waitedOut,
                                      std::string* problem);
// The same for the outcome of a copy the strip took: Taken with the outcome, or Failed.
PickDelivery CopyDelivered(const std::optional<pickmessage::CopyOutcome>& said, bool waitedOut,
                           pickmessage::CopyOutcome* outcome, std::string* problem);

} // namespace pastewren
