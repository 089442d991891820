/*
 * Gives the least a folder listing and a file read can cost, done with POSIX calls directly, for
 * the benchmarks to time beside the library's own listing and reading.
 */
#include "floors.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastewren::bench {

std::vector<std::string> ListingFloor(const QString& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        // Only regular files ending in ".txt" in any case are kept, so "Letter 000001.TXT" stays
        // and "Draft 000000.doc" goes; the extension is cut only after the case-blind sort, which
        // therefore compares whole names.
        if (entry->d_type == DT_REG && length >= 4 &&
            strcasecmp(entry->d_name + length - 4, ".txt") == 0)
            names.emplace_back(entry->d_name, length);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    for (std::string& name : names)
        name.resize(name.size() - 4);
    return names;
}

QString ReadingFloor(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    struct stat info {};
    fstat(fd, &info);
    QByteArray bytes(info.st_size, Qt::Uninitialized);
    qsizetype got = 0;
    // Read is repeated until the size fstat gave is filled or read stops giving bytes.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    return QString::fromUtf8(bytes);
}

} // namespace pastewren::bench
