/*
 * Picks the library root: the program folder when it holds a library folder, or is writable and no
 * install folder; else the user data folder.
 */
#include "app/librarylocation.h"

#include "app/libraryfiles.h"
#include "rules/libraryrules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pastewren {

namespace {

bool SameFolder(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A missing folder has an empty canonical path, so it never matches, even another missing one.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

LibraryLocation ChooseLibraryLocation(const QString& programFolder, const QString& userDataFolder,
                                      const QStringList& installFolders)
{
    const bool installed =
        std::any_of(installFolders.cbegin(), installFolders.cend(),
                    [&](const QString& folder) { return SameFolder(programFolder, folder); });
    const bool besideProgram = FolderExists(TemplatesFolder(programFolder)) ||
                               FolderExists(SnippetsFolder(programFolder)) ||
                               (!installed && QFileInfo(programFolder).isWritable());
    // Without a user data folder, the program folder serves even when installed.
    if (besideProgram || userDataFolder.isEmpty())
        return {programFolder, programFolder};
    QDir().mkpath(userDataFolder);
    return {programFolder, userDataFolder};
}

} // namespace pastewren
