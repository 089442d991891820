#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// Listing a library folder and reading a library file, each the way its system does it fastest.
// One source file per system implements these.
namespace pastewren::native {

// Library file names in UTF-8, as the folder gives them, kept in one block of memory: a folder
// of 100,000 names makes one allocation, not 100,000.
class FileNameList {
public:
    void Append(QByteArrayView name)
    {
        spans_.emplace_back(block_.size(), name.size());
        block_.append(name);
    }

    std::vector<QByteArrayView> Views() const
    {
        std::vector<QByteArrayView> views;
        views.reserve(spans_.size());
        for (const auto& [offset, length] : spans_)
            views.emplace_back(block_.constData() + offset, length);
        return views;
    }

private:
    QByteArray block_;
    std::vector<std::pair<qsizetype, qsizetype>> spans_; // offset and length in the block
};

// How reading a library file went.
struct FileBytes {
    enum class Outcome { Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes; // Read: the file's content, or its beginning when cut
    qint64 size = 0;  // the file's size when the read began
    bool cut = false; // Read: only the file's beginning was read
};

// How much one read asks for. Each piece that arrives shows that the file's folder is still
// answering, even a share that delivers a few dozen kilobytes a second; on a local disk the
// pieces cost nothing to speak of.
inline constexpr qsizetype kReadPiece = 64 * 1024;

// Reads an open file of the given size in pieces, `readSome(buffer, room)` giving how many bytes
// it read (0 at the end, negative on a failure), and adds each piece to `bytesRead` as it comes.
// It reads no further than that size: a file that grows while it is read (another program still
// writing it) is taken as it was when the read began, and one that shrinks as far as it goes. No
// value when a read fails, or once `abandoned` is set.
template <typename ReadSome>
std::optional<QByteArray> ReadPieces(qsizetype size, std::atomic<qint64>& bytesRead,
                                     const std::atomic<bool>& abandoned, ReadSome readSome)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < size) {
        if (abandoned.load(std::memory_order_relaxed))
            return std::nullopt;
        const qint64 got = readSome(bytes.data() + filled, std::min(size - filled, kReadPiece));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
        bytesRead.fetch_add(got, std::memory_order_relaxed);
    }
    bytes.truncate(filled);
    return bytes;
}

// What ReadLibraryFile does with a regular file it has opened, the same on every system: reads
// the file of the given size by ReadPieces, as far as `most` bytes, unless it is larger than
// `largest`.
template <typename ReadSome>
FileBytes ReadOpenFile(qint64 size, qint64 largest, qint64 most, std::atomic<qint64>& bytesRead,
                       const std::atomic<bool>& abandoned, ReadSome readSome)
{
    FileBytes file;
    file.size = size;
    if (size > largest) {
        // Not a byte is read or held: a sparse file of a terabyte costs nothing.
        file.outcome = FileBytes::Outcome::TooLarge;
        return file;
    }
    file.cut = size > most;
    std::optional<QByteArray> bytes =
        ReadPieces(static_cast<qsizetype>(std::min(size, most)), bytesRead, abandoned, readSome);
    if (bytes) {
        file.outcome = FileBytes::Outcome::Read;
        file.bytes = *std::move(bytes);
    }
    return file;
}

// A folder as its system tells it apart from every other folder there is at the same time
// (device and inode on Linux, volume and file index on Windows): a link to a folder, or a folder
// mounted a second time, has the identity of the folder it leads to.
struct FolderIdentity {
    quint64 device = 0;
    quint64 node = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// What a library folder holds: its library files and its sub-folders.
struct FolderContents {
    FolderIdentity identity; // the folder's own
    // The names of the regular files (or links to one) that are library files (see
    // IsLibraryFileName), hidden ones included, in no particular order.
    FileNameList files;
    // The names of the sub-folders (or links to one) but those whose names begin with a dot
    // (IsHiddenName), in no particular order, and the identity of each, in the same order.
    FileNameList folders;
    std::vector<FolderIdentity> folderIdentities;
};

// The contents of the folder at the path (in the form PathBytes gives); no value when it is
// missing, is no folder or cannot be read.
std::optional<FolderContents> ListFolder(const QByteArray& path);

// A path as ReadLibraryFile takes it: the system's own bytes on Linux (QFile::encodeName), UTF-8
// on Windows, whose UTF-16 names its ANSI code page cannot all carry.
QByteArray PathBytes(const QString& path);

// The whole content of a regular file no larger than `largest` bytes, read by ReadPieces. A larger
// file is not read at all (TooLarge, with its size); a file that is missing, unreadable or not a
// regular file, or a read abandoned, is Unreadable. The path is in the form PathBytes gives: on
// Linux its bytes need not be valid UTF-8. With `most`, only the file's first bytes are read, up
// to that many; whether it is too large is told all the same.
FileBytes ReadLibraryFile(const QByteArray& path, qint64 largest, std::atomic<qint64>& bytesRead,
                          const std::atomic<bool>& abandoned,
                          qint64 most = std::numeric_limits<qint64>::max());

} // namespace pastewren::native
