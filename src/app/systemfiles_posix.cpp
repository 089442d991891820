// Linux, the BSDs and macOS: directory entries and file contents straight from the system calls.
// A listing of 100,000 files through QDir costs ten times as much, and a user opens the list many
// times a day.
#include "app/systemfiles.h"

#include "rules/libraryrules.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastewren::native {

std::optional<FolderContents> ListFolder(const QByteArray& path)
{
    // Opened without blocking, and only as a folder: whatever has taken a group's place since
    // its parent was listed (a FIFO, for one) is refused, never waited on.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat own {};
    DIR* dir = fstat(fd, &own) == 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    FolderContents contents;
    contents.identity = {quint64(own.st_dev), quint64(own.st_ino)};
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        const bool libraryFile = IsLibraryFileName(name);
        // A hidden name can only be a file's ("." and ".." are no group).
        const bool hidden = IsHiddenName(name);
        if (hidden && !libraryFile)
            continue;
        // A plain file of another kind costs no look at all: most of a large folder.
        if (entry->d_type == DT_REG) {
            if (libraryFile)
                contents.files.Append(name);
            continue;
        }
        if (entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        if (entry->d_type == DT_DIR && hidden)
            continue;
        // Links are followed: to a file they are that file, to a folder that folder.
        struct stat info {};
        if (fstatat(dirFd, entry->d_name, &info, 0) != 0)
            continue;
        if (S_ISREG(info.st_mode) && libraryFile) {
            contents.files.Append(name);
        } else if (S_ISDIR(info.st_mode) && !hidden) {
            contents.folders.Append(name);
            contents.folderIdentities.push_back({quint64(info.st_dev), quint64(info.st_ino)});
        }
    }
    closedir(dir);
    return contents;
}

QByteArray PathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

FileBytes ReadLibraryFile(const QByteArray& path, qint64 largest, std::atomic<qint64>& bytesRead,
                          const std::atomic<bool>& abandoned, qint64 most)
{
    // Opened without blocking and checked before any read: a FIFO named like a template would
    // otherwise hang the read until some other program wrote to it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    FileBytes file;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        file = ReadOpenFile(static_cast<qint64>(info.st_size), largest, most, bytesRead, abandoned,
                            [fd](char* buffer, qsizetype room) {
                                ssize_t got = 0;
                                do
                                    got = ::read(fd, buffer, static_cast<std::size_t>(room));
                                while (got < 0 && errno == EINTR);
                                return static_cast<qint64>(got);
                            });
    }
    ::close(fd);
    return file;
}

} // namespace pastewren::native
