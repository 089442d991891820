#pragma once

namespace pastewren {

// The program: shows the strip and returns, with the exit status, once it has closed.
int RunPastewren(int argc, char** argv);

} // namespace pastewren
