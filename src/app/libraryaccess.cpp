/*
 * Carries out each library request on the real file system by handing it to the routines of
 * libraryfiles.h. The library's place is either given whole at construction or chosen from the
 * program's folders each time it is asked for. The largest readable file size is fixed per object
 * and applies to whole reads and to looks at a file's beginning alike.
 */
#include "app/libraryaccess.h"

#include "app/libraryfiles.h"

namespace pastewren {

FileSystemAccess::FileSystemAccess(QString programFolder, QString userDataFolder,
                                   QStringList installFolders, qint64 largestFile)
    : m_programFolder(std::move(programFolder)), m_userDataFolder(std::move(userDataFolder)),
      m_installFolders(std::move(installFolders)), m_largestFile(largestFile)
{
}

FileSystemAccess::FileSystemAccess(LibraryLocation location, qint64 largestFile)
    : m_known(std::move(location)), m_largestFile(largestFile)
{
}

LibraryLocation FileSystemAccess::Locate()
{
    // Without a known place, ChooseLibraryLocation runs again on every call rather than being
    // remembered.
    if (m_known)
        return *m_known;
    return ChooseLibraryLocation(m_programFolder, m_userDataFolder, m_installFolders);
}

LibraryListing FileSystemAccess::List(const QString& folder, ListProgress& progress)
{
    // A folder that cannot be made stays missing, and the listing then gives nothing.
    EnsureFolder(folder);
    return ListTextFiles(folder, &progress);
}

EntryContent FileSystemAccess::Read(const QString& folder, const LibraryEntry& entry,
                                    ReadProgress& progress)
{
    // The path is found again from the display name unless the entry kept its own file name bytes.
    return ReadWholeText(EntryFilePath(folder, entry), m_largestFile, progress);
}

EntryContent FileSystemAccess::ReadBeginning(const QString& folder, const LibraryEntry& entry,
                                             qint64 most, ReadProgress& progress)
{
    // A file over m_largestFile is still TooLarge, whatever `most` is.
    return ReadTextBeginning(EntryFilePath(folder, entry), m_largestFile, most, progress);
}

void FileSystemAccess::Ensure(const QString& folder)
{
    EnsureFolder(folder);
}

bool FileSystemAccess::FileExists(const QString& path)
{
    // Qualified with the namespace: unqualified, the name would find this member and call itself.
    return pastewren::FileExists(path);
}

QStringList FileSystemAccess::ListGroups(const QString& folder)
{
    return ListGroupFolders(folder);
}

EntryWrite FileSystemAccess::Write(const QString& folder, const QString& name, const QString& text,
                                   bool replace, ReadProgress& progress)
{
    return WriteEntryFile(folder, name, text, replace, progress);
}

QString FileSystemAccess::FindFile(const QString& folder, const LibraryEntry& entry)
{
    return ExistingEntryFile(folder, entry);
}

} // namespace pastewren
