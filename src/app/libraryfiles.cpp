#include "app/libraryfiles.h"

#include "app/codepage.h"
#include "app/systemfiles.h"
#include "rules/libraryrules.h"
#include "rules/textdecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

LibraryListing ListTextFiles(const QString& folder)
{
    const native::FileNameList files = native::ListLibraryFileNames(folder);
    const std::vector<QByteArrayView> names = files.Views();
    LibraryListing listing;
    listing.names.reserve(qsizetype(names.size()));
    for (const std::size_t index : ListingOrder(names)) {
        const QByteArrayView name = names[index];
        if (!DisplayNameGivesFileName(name))
            listing.fileNames.insert(listing.names.size(), name.toByteArray());
        listing.names.append(DisplayName(name));
    }
    return listing;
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

EntryContent ReadWholeText(const QByteArray& path, qint64 largest, ReadProgress& progress)
{
    native::FileBytes file =
        native::ReadLibraryFile(path, largest, progress.bytesRead, progress.abandoned);
    EntryContent content;
    switch (file.outcome) {
    case native::FileBytes::Outcome::Read:
        progress.allRead = true;
        content.outcome = EntryContent::Outcome::Text;
        content.text = DecodeText(file.bytes, &DecodeEightBit);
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

EntryContent ReadTextBeginning(const QByteArray& path, qint64 largest, qint64 most,
                               ReadProgress& progress)
{
    native::FileBytes file =
        native::ReadLibraryFile(path, largest, progress.bytesRead, progress.abandoned, most);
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

} // namespace pastewren
