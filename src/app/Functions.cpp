#include "app/Functions.h"

#include "platform/nativeplatform.h"
#include "rules/libraryrules.h"
#include "rules/textdecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDirIterator>
#endif

namespace pastewren {

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

void EnsureFolder(const QString& path)
{
    if (!FolderExists(path))
        QDir().mkdir(path);
}

#if defined(Q_OS_UNIX)

namespace {

// Library file names as the file system gives them, kept in one block of memory.
struct NameList {
    QByteArray block;
    std::vector<std::pair<qsizetype, qsizetype>> spans; // offset and length in the block

    std::vector<QByteArrayView> Views() const
    {
        std::vector<QByteArrayView> views;
        views.reserve(spans.size());
        for (const auto& [offset, length] : spans)
            views.emplace_back(block.constData() + offset, length);
        return views;
    }
};

// Reads directory entries straight from the system: a listing of 100,000 files through QDir
// costs ten times as much, and a user opens this list many times a day.
NameList ListLibraryFileNames(const QString& folder)
{
    NameList names;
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
        if (regular) {
            names.spans.emplace_back(names.block.size(), name.size());
            names.block.append(name);
        }
    }
    closedir(dir);
    return names;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    // Opened without blocking and checked before any read: a FIFO named like a template would
    // otherwise hang the window until some other program wrote to it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than the file holds, so that the read that finds its end needs no room of its
    // own: growing a buffer of 100 MB copies it.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 64 * 1024); // the file grew while it was read
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    bytes.truncate(filled);
    return bytes;
}

#else

namespace {

struct NameList {
    std::vector<QByteArray> names;

    std::vector<QByteArrayView> Views() const { return {names.cbegin(), names.cend()}; }
};

NameList ListLibraryFileNames(const QString& folder)
{
    NameList names;
    QDirIterator it(folder, {QStringLiteral("*.txt")},
                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (IsLibraryFileName(it.fileName()))
            names.names.push_back(it.fileName().toUtf8());
    }
    return names;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

#endif

QStringList ListTextFiles(const QString& folder)
{
    const auto names = ListLibraryFileNames(folder);
    return DisplayNamesInListingOrder(names.Views());
}

QString FindEntryFile(const QString& folder, const QString& displayName)
{
    const QStringList candidates = EntryPathCandidates(folder, displayName);
    for (const QString& path : candidates) {
        if (FileExists(path))
            return path;
    }
    return candidates.first();
}

std::optional<QString> ReadWholeText(const QString& path)
{
    std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return DecodeText(*bytes, &native::DecodeEightBit);
}

} // namespace pastewren
