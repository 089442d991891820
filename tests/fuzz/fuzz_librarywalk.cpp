// The walk of a library folder and its groups, over folders as a disk or a share may hold them:
// names of any bytes, groups nested without end, links that lead back up or sideways (folders
// that share an identity). Whatever the folders are, the walk ends; no group is deeper than the
// deepest; no hidden group, nor a hidden file of a group, is listed; a name that cannot give its
// file's path back keeps that path, which the name shows; each group's names follow one another,
// as the menus of groups need them to; and the keys typed words are compared with keep the
// levels apart.
//
// The input, byte by byte: how many folders there are (folder 0 is the library folder) and how
// many identities they share; then entries, each a byte that says which folder it is in, whether
// it is a file (named "<name>.txt" unless its bit 0x40 is set) or a sub-folder (bit 0x80; and
// which folder that leads to), its name's length, and its name.
#include "app/libraryfiles.h"
#include "fuzzcheck.h"
#include "rules/libraryrules.h"
#include "rules/templatematching.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pastewren;

namespace {

struct Subfolder {
    QByteArray name;
    int folder = 0;
};

struct FakeFolder {
    QList<QByteArray> files;
    QList<Subfolder> folders;
    QSet<QByteArray> names; // a folder holds a name once
};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    int Byte() { return AtEnd() ? 0 : m_data[m_at++]; }
    QByteArray Bytes(int count)
    {
        QByteArray bytes;
        while (count-- > 0 && !AtEnd())
            bytes.append(char(m_data[m_at++]));
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader input(data, size);
    const int count = input.Byte() % 12 + 1;
    const int identities = input.Byte() % count + 1;
    std::vector<FakeFolder> folders(std::size_t(count), FakeFolder{});
    while (!input.AtEnd()) {
        const int kind = input.Byte();
        QByteArray name = input.Bytes(input.Byte() % 12);
        // Most files are named like library files, so that most inputs list something.
        if (!(kind & 0xC0))
            name.append(".txt");
        // No system's folder holds a name with '/' or NUL in it, an empty one, or one twice.
        name.replace('/', 'x').replace('\0', 'y');
        FakeFolder& in = folders[std::size_t(kind % count)];
        if (name.isEmpty() || in.names.contains(name))
            continue;
        in.names.insert(name);
        if (kind & 0x80)
            in.folders.append({name, (kind >> 3) % count});
        else if (IsLibraryFileName(name))
            in.files.append(name);
    }

    int listed = 0;
    const FolderLister lister = [&](QByteArrayView path) -> std::optional<native::FolderContents> {
        int at = 0;
        const QList<QByteArray> levels =
            path.isEmpty() ? QList<QByteArray>() : path.toByteArray().split('/');
        for (const QByteArray& level : levels) {
            bool found = false;
            for (const Subfolder& sub : folders[std::size_t(at)].folders) {
                if (sub.name == level) {
                    at = sub.folder;
                    found = true;
                    break;
                }
            }
            if (!found)
                return std::nullopt;
        }
        ++listed;
        native::FolderContents contents;
        contents.identity = {0, quint64(at % identities)};
        for (const QByteArray& file : folders[std::size_t(at)].files)
            contents.files.Append(file);
        for (const Subfolder& sub : folders[std::size_t(at)].folders) {
            if (IsHiddenName(sub.name))
                continue; // as the system's listing leaves them out
            contents.folders.Append(sub.name);
            contents.folderIdentities.push_back({0, quint64(sub.folder % identities)});
        }
        return contents;
    };
    ListProgress progress;
    const LibraryListing listing = WalkLibrary(lister, &progress);
    FUZZ_EXPECT(progress.foldersListed.load() == listed);

    // Where each group's names were last seen in the listing.
    QHash<QByteArray, qsizetype> lastSeen;
    for (qsizetype i = 0; i < listing.names.size(); ++i) {
        const QString& name = listing.names[i];
        const QByteArray path = listing.fileNames.contains(i)
                                    ? listing.fileNames.value(i)
                                    : name.toUtf8() + QByteArrayLiteral(".txt");
        FUZZ_EXPECT(!listing.fileNames.contains(i) || !path.isValidUtf8());
        const QList<QByteArray> levels = path.split('/');
        FUZZ_EXPECT(levels.size() <= kDeepestGroup + 1);
        FUZZ_EXPECT(IsLibraryFileName(levels.last()));
        // The folder's own files are listed whatever their names; nothing hidden in a group.
        for (const QByteArray& level : levels)
            FUZZ_EXPECT(levels.size() == 1 || !IsHiddenName(level));
        // The name shows the path, level by level.
        QStringList shown;
        for (qsizetype level = 0; level + 1 < levels.size(); ++level)
            shown << QString::fromUtf8(levels[level]);
        shown << DisplayName(levels.last());
        FUZZ_EXPECT(shown.join(QChar(kGroupSeparator)) == name);
        FUZZ_EXPECT(NameMatchKey(name).count(u'\n') ==
                    name.count(u'\n') + name.count(kGroupSeparator));
        // A group's names follow one another: each comes right after the one before it.
        for (qsizetype cut = path.indexOf('/'); cut >= 0; cut = path.indexOf('/', cut + 1)) {
            const QByteArray group = path.left(cut);
            FUZZ_EXPECT(!lastSeen.contains(group) || lastSeen.value(group) == i - 1);
            lastSeen.insert(group, i);
        }
    }
    return 0;
}
