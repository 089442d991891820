#pragma once

#include "pick/pickclient.h"

#include <optional>

namespace pastewren {

// What the program hands the strip when it starts one: its arguments for the toolkit, the pick
// channel it claimed for it (not held when another strip of the folder listens), and what the
// user's key asked to open at once.
struct StripStart {
    int argc = 0;
    char** argv = nullptr;
    ClaimedPickChannel channel;
    std::optional<PickTarget> openAtStart;
};

// The strip: shows it and returns, with the exit status, once it has closed (entry.cpp).
int RunStrip(StripStart& start);

// Linux: loads the strip's module and runs the strip there (stripmodule.cpp); says why not, and
// returns 1, when the module is missing or cannot be loaded.
int RunStripModule(StripStart& start);

} // namespace pastewren

// On Linux the strip is a module of its own, which the program loads only when it starts a
// strip (stripmodule.cpp); this is the one thing the module offers.
extern "C" int pastewren_run_strip(pastewren::StripStart* start);
