#pragma once

namespace pastewren {

// The program: reads its command line before any toolkit loads, answers --help and --version,
// hands --pick to the strip that runs, and otherwise starts the strip; returns the exit status.
int Launch(int argc, char** argv);

} // namespace pastewren
