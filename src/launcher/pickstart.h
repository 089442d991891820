#pragma once

#include "pick/pickclient.h"

#include <string>

namespace pastewren {

enum class PickStart {
    Handed,      // the strip that runs has taken the request: this program is done
    BecomeStrip, // no strip runs: this program is the strip now, and listens
    Failed,      // neither: the problem says why
};

// For `pastewren --pick` and `--snippets`: hands the request to the strip of this program
// folder, or, when none runs, claims its channel so that this program becomes that strip. Of
// several started at once with no strip running, one becomes the strip and the others hand it
// their requests.
PickStart HandToRunningStrip(const std::string& programFolder, PickTarget target, bool paste,
                             ClaimedPickChannel* claimed, std::string* problem);

} // namespace pastewren
