#pragma once

// Where what the program writes on standard output and standard error goes, before any toolkit
// loads. One file per system implements it.

namespace pastewren::native {

// Makes what the program writes reach the user: on Windows, a program for the desktop has no
// console of its own, and its words go to the console of the program that started it, where
// there is one; elsewhere standard output and error are the terminal's already.
void PrepareConsoleOutput();

} // namespace pastewren::native
