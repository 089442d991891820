/*
 * Stateless file helpers over Qt's file information, the native file layer and the library rules.
 * They check whether something exists, make a single missing folder, read whole files, list
 * library entries, resolve a display name to its file, and decode bytes to text with DecodeText
 * and the native eight-bit decoder.
 */
#include "app/Functions.h"

#include "platform/nativefiles.h"
#include "platform/nativeplatform.h"
#include "rules/libraryrules.h"
#include "rules/textdecoding.h"

#include <QDir>
#include <QFileInfo>

namespace pastewren {

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    // exists() is also true for folders, so the isDir() test is what keeps them out.
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

void EnsureFolder(const QString& path)
{
    // QDir::mkdir makes only the last folder and not missing parents, and its result is not
    // checked here.
    if (!FolderExists(path))
        QDir().mkdir(path);
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    return native::ReadWholeFile(path);
}

QStringList ListTextFiles(const QString& folder)
{
    const native::FileNameList names = native::ListLibraryFileNames(folder);
    return DisplayNamesInListingOrder(names.Views());
}

QString FindEntryFile(const QString& folder, const QString& displayName)
{
    const QStringList candidates = EntryPathCandidates(folder, displayName);
    for (const QString& path : candidates) {
        if (FileExists(path))
            return path;
    }
    // When no spelling of the file exists, the first candidate comes back as the path meant.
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
