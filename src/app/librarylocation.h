#pragma once

#include <QString>

namespace pastewren {

// Where the strip finds its two library folders, and where the program itself lives.
struct LibraryLocation {
    QString programFolder; // the folder of the executable; the help file is here
    QString root;          // the folder that holds Templates and Snippets
};

// The library lives beside the program, as it always has, when the program folder already holds
// a library folder or can take one. A read-only install (a system package) keeps it in the
// user's own data folder instead, created when missing; nothing is written anywhere else.
LibraryLocation ChooseLibraryLocation(const QString& programFolder, const QString& userDataFolder);

} // namespace pastewren
