#include "launcher/pickstart.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace pastewren {

namespace {

// How long a --pick tries to reach a strip: one that is just starting, on a loaded machine, takes
// a few seconds to listen. Once reached, the strip answers at once or never acts on the request.
constexpr std::chrono::milliseconds kPickWait{10'000};

} // namespace

PickStart HandToRunningStrip(const std::string& programFolder, PickTarget target, bool paste,
                             ClaimedPickChannel* claimed, std::string* problem)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kPickWait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        switch (DeliverPickRequest(programFolder, target, int(std::max<long long>(0, left.count())),
                                   problem, paste)) {
        case PickDelivery::Taken:
            return PickStart::Handed;
        case PickDelivery::Failed:
            return PickStart::Failed;
        case PickDelivery::NoStrip:
            break;
        }
        switch (ClaimPickChannel(programFolder, claimed, problem)) {
        case PickClaim::Listening:
            return PickStart::BecomeStrip;
        case PickClaim::Unavailable:
            return PickStart::Failed;
        case PickClaim::AnotherListens:
            break; // a strip that is starting, about to listen
        }
        if (Clock::now() >= deadline) {
            *problem = "a strip of this program folder is starting, but did not answer";
            return PickStart::Failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace pastewren
