// The asking end's reading of the strip's answer, shared by every system's client.
#include "pick/pickclient.h"

namespace pastewren {

std::optional<PickDelivery> Delivered(pickmessage::Answer answer, bool waitedOut,
                                      std::string* problem)
{
    switch (answer) {
    case pickmessage::Answer::Taken:
        return PickDelivery::Taken;
    case pickmessage::Answer::Late:
        *problem = "it was busy, and read the request over a second after it was sent, so "
                   "nothing was opened; ask again";
        return PickDelivery::Failed;
    case pickmessage::Answer::None:
        break;
    }
    if (!waitedOut)
        return std::nullopt;
    // Read from now on, the request would be too late: the strip drops it unopened.
    *problem = "it did not answer within " + std::to_string(pickmessage::kAnswerWaitMs / 1000) +
               " seconds (it is frozen or busy), so nothing will be opened; ask again";
    return PickDelivery::Failed;
}

PickDelivery CopyDelivered(const std::optional<pickmessage::CopyOutcome>& said, bool waitedOut,
                           pickmessage::CopyOutcome* outcome, std::string* problem)
{
    if (said) {
        *outcome = *said;
        return PickDelivery::Taken;
    }
    *problem = waitedOut ? "it did not say within " + std::to_string(kCopyOutcomeWaitMs / 1000) +
                               " seconds whether it copied (it is frozen or busy); nothing "
                               "will be copied now"
                         : std::string("it ended before it had copied");
    return PickDelivery::Failed;
}

} // namespace pastewren
