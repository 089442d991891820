#pragma once

#include <QString>
#include <QStringList>

namespace pastewren {

// Where the strip finds its two library folders, and where the program itself lives.
struct LibraryLocation {
    QString programFolder; // the folder of the executable; the help file is here
    QString root;          // the folder that holds Templates and Snippets
};

// The library lives beside the program, as it always has, when the program folder already holds
// a library folder, or can take one and is not the folder the program is installed into. An
// installed program (a system package, whose folder is read-only to users and must not fill up
// with libraries when root runs it) keeps the library in the user's own data folder instead,
// created when missing; nothing is written anywhere else.
LibraryLocation ChooseLibraryLocation(const QString& programFolder, const QString& userDataFolder,
                                      const QStringList& installFolders = {});

} // namespace pastewren
