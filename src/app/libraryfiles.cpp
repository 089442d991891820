#include "app/libraryfiles.h"

#include "app/codepage.h"
#include "app/systemfiles.h"
#include "rules/libraryrules.h"
#include "rules/textdecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

// One walk of a library folder: the names listed so far and the folders being walked.
class LibraryWalk {
public:
    LibraryWalk(const FolderLister& listFolder, ListProgress* progress)
        : m_listFolder(listFolder), m_progress(progress)
    {
    }

    LibraryListing Walk()
    {
        if (std::optional<native::FolderContents> top = m_listFolder({}))
            WalkFolder(*top, {}, {}, false, 0);
        return std::move(m_listing);
    }

private:
    // Adds the names of a folder listed `depth` levels below the library folder, its path from
    // there `path` (the system's bytes, with a '/' at its end below the top) and shown as
    // `shownPath` (likewise). `pathLost` where a group's name on the way is not valid UTF-8: the
    // names shown cannot give the files' paths back.
    void WalkFolder(const native::FolderContents& contents, const QByteArray& path,
                    const QString& shownPath, bool pathLost, int depth)
    {
        if (m_progress)
            m_progress->foldersListed.fetch_add(1, std::memory_order_relaxed);
        m_walking.push_back(contents.identity);
        std::vector<QByteArrayView> files = contents.files.Views();
        // The folder's own files are listed whatever their names, as they always were; in a
        // group, the hidden files that sync tools and editors leave beside the user's stay out.
        if (depth > 0)
            std::erase_if(files, [](QByteArrayView name) { return IsHiddenName(name); });
        std::vector<QByteArrayView> names = files;
        // A group deeper than the deepest, or a folder being walked already (a loop of links or
        // mounts), is left out before the names are sorted: it adds nothing.
        if (depth < kDeepestGroup) {
            const std::vector<QByteArrayView> folders = contents.folders.Views();
            for (std::size_t i = 0; i < folders.size(); ++i) {
                const native::FolderIdentity& identity = contents.folderIdentities[i];
                if (std::find(m_walking.begin(), m_walking.end(), identity) == m_walking.end())
                    names.push_back(folders[i]);
            }
        }
        for (const std::size_t index : ListingOrder(names)) {
            const QByteArrayView name = names[index];
            const bool lost = pathLost || !DisplayNameGivesFileName(name);
            if (index < files.size()) {
                if (lost)
                    m_listing.fileNames.insert(m_listing.names.size(), path + name.toByteArray());
                m_listing.names.append(shownPath.isEmpty() ? DisplayName(name)
                                                           : shownPath + DisplayName(name));
                continue;
            }
            const QByteArray groupPath = path + name.toByteArray() + '/';
            // A group that has gone or cannot be read since its folder was listed adds nothing.
            if (std::optional<native::FolderContents> group = m_listFolder(groupPath.chopped(1))) {
                WalkFolder(*group, groupPath,
                           shownPath + QString::fromUtf8(name) + QChar(kGroupSeparator), lost,
                           depth + 1);
            }
        }
        m_walking.pop_back();
    }

    const FolderLister& m_listFolder;
    ListProgress* m_progress;
    LibraryListing m_listing;
    std::vector<native::FolderIdentity> m_walking; // from the library folder down
};

} // namespace

LibraryListing WalkLibrary(const FolderLister& listFolder, ListProgress* progress)
{
    return LibraryWalk(listFolder, progress).Walk();
}

LibraryListing ListTextFiles(const QString& folder, ListProgress* progress)
{
    const QByteArray root = native::PathBytes(folder);
    return WalkLibrary(
        [&root](QByteArrayView path) {
            return native::ListFolder(path.isEmpty() ? root : root + '/' + path.toByteArray());
        },
        progress);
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

QByteArray EntryFilePath(const QString& folder, const LibraryEntry& entry)
{
    if (entry.fileName.isEmpty())
        return native::PathBytes(FindEntryFile(folder, entry.name));
    return native::PathBytes(folder + QDir::separator()) + entry.fileName;
}

namespace {

// What a read of a library file gave, as the strip shows it: the text (decoded whole, or as far as
// a cut read's last whole character goes), too large, or unreadable.
EntryContent ContentOf(native::FileBytes file, qint64 largest, ReadProgress& progress)
{
    EntryContent content;
    switch (file.outcome) {
    case native::FileBytes::Outcome::Read:
        progress.allRead = true;
        content.outcome = EntryContent::Outcome::Text;
        content.text = file.cut ? DecodeTextBeginning(file.bytes, &DecodeEightBit)
                                : DecodeText(file.bytes, &DecodeEightBit);
        break;
    case native::FileBytes::Outcome::TooLarge:
        content.outcome = EntryContent::Outcome::TooLarge;
        content.size = file.size;
        content.largest = largest;
        break;
    case native::FileBytes::Outcome::Unreadable:
        break;
    }
    return content;
}

} // namespace

EntryContent ReadWholeText(const QByteArray& path, qint64 largest, ReadProgress& progress)
{
    return ContentOf(native::ReadLibraryFile(path, largest, progress.bytesRead, progress.abandoned),
                     largest, progress);
}

EntryContent ReadTextBeginning(const QByteArray& path, qint64 largest, qint64 most,
                               ReadProgress& progress)
{
    return ContentOf(
        native::ReadLibraryFile(path, largest, progress.bytesRead, progress.abandoned, most),
        largest, progress);
}

} // namespace pastewren
