#include "app/libraryaccess.h"

#include "app/Functions.h"

namespace pastewren {

FileSystemAccess::FileSystemAccess(QString programFolder, QString userDataFolder,
                                   QStringList installFolders)
    : m_programFolder(std::move(programFolder)), m_userDataFolder(std::move(userDataFolder)),
      m_installFolders(std::move(installFolders))
{
}

FileSystemAccess::FileSystemAccess(LibraryLocation location) : m_known(std::move(location)) {}

LibraryLocation FileSystemAccess::Locate()
{
    if (m_known)
        return *m_known;
    return ChooseLibraryLocation(m_programFolder, m_userDataFolder, m_installFolders);
}

QStringList FileSystemAccess::List(const QString& folder)
{
    EnsureFolder(folder);
    return ListTextFiles(folder);
}

std::optional<QString> FileSystemAccess::Read(const QString& folder, const QString& displayName)
{
    return ReadWholeText(FindEntryFile(folder, displayName));
}

void FileSystemAccess::Ensure(const QString& folder)
{
    EnsureFolder(folder);
}

bool FileSystemAccess::FileExists(const QString& path)
{
    return pastewren::FileExists(path);
}

} // namespace pastewren
