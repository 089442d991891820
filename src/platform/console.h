#pragma once

// Where what the program writes on standard output and standard error goes, before any toolkit
// loads.

namespace pastewren::native {

#if defined(_WIN32)
// A Windows program for the desktop has no console of its own: what it writes reaches the
// console of the program that started it, where there is one.
void PrepareConsoleOutput();
#else
// Standard output and error are the terminal's, or wherever the desktop sends them.
inline void PrepareConsoleOutput() {}
#endif

} // namespace pastewren::native
