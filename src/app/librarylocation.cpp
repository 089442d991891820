#include "app/librarylocation.h"

#include "app/Functions.h"
#include "rules/libraryrules.h"

#include <QDir>
#include <QFileInfo>

namespace pastewren {

namespace {

bool SameFolder(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

LibraryLocation ChooseLibraryLocation(const QString& programFolder, const QString& userDataFolder,
                                      const QString& installFolder)
{
    const bool installed = !installFolder.isEmpty() && SameFolder(programFolder, installFolder);
    const bool besideProgram = FolderExists(TemplatesFolder(programFolder)) ||
                               FolderExists(SnippetsFolder(programFolder)) ||
                               (!installed && QFileInfo(programFolder).isWritable());
    if (besideProgram || userDataFolder.isEmpty())
        return {programFolder, programFolder};
    QDir().mkpath(userDataFolder);
    return {programFolder, userDataFolder};
}

} // namespace pastewren
