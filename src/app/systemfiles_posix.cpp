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

FileNameList ListLibraryFileNames(const QString& folder)
{
    FileNameList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!IsLibraryFileName(name))
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            regular = fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.Append(name);
    }
    closedir(dir);
    return names;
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
