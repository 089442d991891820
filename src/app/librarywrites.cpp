/*
 * Lists a library folder's groups and writes entry files into it. ListGroupFolders walks
 * subfolders depth-first with one set of canonical paths shared across the walk, then sorts them.
 * WriteEntryFile streams UTF-8 text through a save file in pieces, watching the shared progress
 * for abandonment, and commits only at the end.
 */
#include "app/librarywrites.h"

#include "app/libraryfiles.h"
#include "app/systemfiles.h"
#include "rules/libraryrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace pastewren {

namespace {

void AddGroups(const QString& root, const QString& relative, int depth, QSet<QString>& seen,
               QStringList& groups)
{
    // Depth 1 is the folder's direct subfolders; deeper than kDeepestGroup is not listed.
    if (depth > kDeepestGroup)
        return;
    const QDir dir(relative.isEmpty() ? root : root + u'/' + relative);
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : folders) {
        const QString name = info.fileName();
        // Only dot names are skipped; folders marked hidden are still groups.
        if (name.startsWith(u'.'))
            continue;
        const QString canonical = info.canonicalFilePath();
        // Unresolvable folders and links to one already seen are skipped, which ends loops and
        // lists each folder once.
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen.insert(canonical);
        const QString group = relative.isEmpty() ? name : relative + u'/' + name;
        groups.append(group);
        AddGroups(root, group, depth + 1, seen, groups);
    }
}

} // namespace

QStringList ListGroupFolders(const QString& folder)
{
    QSet<QString> seen;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    // The root itself counts as seen: a link to it inside is no group.
    seen.insert(canonical);
    QStringList groups;
    AddGroups(folder, QString(), 1, seen, groups);
    // Case-insensitive order, ties broken by code units: "A" and "a" compare equal first, then "A"
    // (0x41) sorts before "a" (0x61).
    std::sort(groups.begin(), groups.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    return groups;
}

EntryWrite WriteEntryFile(const QString& folder, const QString& name, const QString& text,
                          bool replace, ReadProgress& progress)
{
    EntryWrite write;
    // An entry that is there in another spelling of its extension ("Notes.TXT") is the one that
    // is replaced: a second file beside it would show the same name twice.
    const QString path = FindEntryFile(folder, name);
    write.path = QDir::toNativeSeparators(path);
    if (!replace && FileExists(path)) {
        write.outcome = EntryWrite::Outcome::Exists;
        return write;
    }
    // The top folder is made as the listing makes it; a group must still be there.
    EnsureFolder(folder);
    QSaveFile file(path);
    // Without fallback, a temporary file that cannot be made fails the open instead of writing
    // over the existing file directly.
    file.setDirectWriteFallback(false);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly)) {
        write.reason = file.errorString();
        return write;
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 piece = std::min<qsizetype>(bytes.size() - done, native::kReadPiece);
        // Abandonment is checked before each piece, so a timed-out write stops within one piece; a
        // short write fails too.
        if (progress.abandoned.load() || file.write(bytes.constData() + done, piece) != piece) {
            write.reason = file.errorString();
            file.cancelWriting();
            return write;
        }
        done += piece;
        progress.bytesRead.fetch_add(piece, std::memory_order_relaxed);
    }
    if (!file.flush()) {
        write.reason = file.errorString();
        file.cancelWriting();
        return write;
    }
    // A write abandoned after its last piece is dropped before commit, with no reason set.
    if (progress.abandoned.load()) {
        file.cancelWriting();
        return write;
    }
    if (!file.commit()) {
        write.reason = file.errorString();
        return write;
    }
    write.outcome = EntryWrite::Outcome::Written;
    return write;
}

QString ExistingEntryFile(const QString& folder, const LibraryEntry& entry)
{
    const QString path = entry.fileName.isEmpty()
                             ? FindEntryFile(folder, entry.name)
                             : folder + QDir::separator() + QFile::decodeName(entry.fileName);
    return FileExists(path) ? path : QString();
}

} // namespace pastewren
