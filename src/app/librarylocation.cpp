#include "app/librarylocation.h"

#include "app/Functions.h"
#include "rules/libraryrules.h"

#include <QDir>
#include <QFileInfo>

namespace pastewren {

LibraryLocation ChooseLibraryLocation(const QString& programFolder, const QString& userDataFolder)
{
    const bool besideProgram = FolderExists(TemplatesFolder(programFolder)) ||
                               FolderExists(SnippetsFolder(programFolder)) ||
                               QFileInfo(programFolder).isWritable();
    if (besideProgram || userDataFolder.isEmpty())
        return {programFolder, programFolder};
    QDir().mkpath(userDataFolder);
    return {programFolder, userDataFolder};
}

} // namespace pastewren
