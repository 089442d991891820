// Windows: the folder and the file are asked of the system directly, in UTF-16.
#include "app/systemfiles.h"

#include "rules/libraryrules.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace pastewren::native {

namespace {

std::wstring SystemPath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The identity of the folder at the path, a link or junction followed to the folder it leads to;
// no value where there is no folder to open.
std::optional<FolderIdentity> IdentityOf(const std::wstring& path)
{
    // Opened for its attributes alone, shared every way: nothing the user does to the folder
    // meanwhile is held up by it.
    HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool folder = GetFileInformationByHandle(handle, &info) &&
                        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(handle);
    if (!folder)
        return std::nullopt;
    return FolderIdentity{info.dwVolumeSerialNumber,
                          (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace

std::optional<FolderContents> ListFolder(const QByteArray& path)
{
    const QString folder = QString::fromUtf8(path);
    if (folder.isEmpty())
        return std::nullopt;
    const std::optional<FolderIdentity> own = IdentityOf(SystemPath(folder));
    if (!own)
        return std::nullopt;
    FolderContents contents;
    contents.identity = *own;
    // Every name, not "*.txt": the system's pattern also matches the short 8.3 names, so a file
    // named "a.txtx" would come along through its "A~1.TXT". The library's own rule decides.
    const std::wstring pattern = SystemPath(folder + QStringLiteral("/*"));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A drive's root with nothing in it has not even "." to give.
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            return contents;
        return std::nullopt;
    }
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const QByteArray utf8 = name.toUtf8();
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (IsHiddenName(utf8))
                continue; // "." and ".." too
            // A link or junction to a folder counts as the folder it leads to.
            if (const std::optional<FolderIdentity> identity =
                    IdentityOf(SystemPath(folder + QStringLiteral("/") + name))) {
                contents.folders.Append(utf8);
                contents.folderIdentities.push_back(*identity);
            }
        } else if (IsLibraryFileName(name)) {
            contents.files.Append(utf8);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return contents;
}

QByteArray PathBytes(const QString& path)
{
    return path.toUtf8();
}

FileBytes ReadLibraryFile(const QByteArray& path, qint64 largest, std::atomic<qint64>& bytesRead,
                          const std::atomic<bool>& abandoned, qint64 most)
{
    // Shared for writing and deleting: an editor that keeps the file open must not lock it away
    // from the strip.
    HANDLE handle = CreateFileW(SystemPath(QString::fromUtf8(path)).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {}; // missing, unreadable, or a folder
    FileBytes file;
    // Only a file on disk is read: a name such as "CON.txt" reaches a device, whose read waits
    // for input that never comes.
    LARGE_INTEGER size{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size)) {
        file = ReadOpenFile(static_cast<qint64>(size.QuadPart), largest, most, bytesRead, abandoned,
                            [handle](char* buffer, qsizetype room) {
                                DWORD got = 0;
                                return ReadFile(handle, buffer, static_cast<DWORD>(room), &got,
                                                nullptr)
                                           ? qint64(got)
                                           : qint64(-1);
                            });
    }
    CloseHandle(handle);
    return file;
}

} // namespace pastewren::native
