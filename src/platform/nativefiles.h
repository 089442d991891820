#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// Reads an open file to its end, `readSome(buffer, room)` giving how many bytes it read (0 at the
// end, negative on a failure), into a buffer one byte larger than the size the file was found to
// have, so that the read that finds its end needs no room of its own: growing a buffer of 100 MB
// copies it. No value when a read fails.
template <typename ReadSome>
std::optional<QByteArray> ReadToEnd(qsizetype expectedSize, ReadSome readSome)
{
    QByteArray bytes(expectedSize + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 64 * 1024); // the file grew while it was read
        const qint64 got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

// The names of the folder's regular files (or links to one) that are library files (see
// IsLibraryFileName), hidden ones included, in no particular order. A folder that is missing or
// cannot be read lists nothing.
FileNameList ListLibraryFileNames(const QString& folder);

// The whole content of a regular file, or no value when it is missing, unreadable or not a
// regular file.
std::optional<QByteArray> ReadWholeFile(const QString& path);

} // namespace pastewren::native
