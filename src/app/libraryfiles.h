#pragma once

#include "app/entryread.h"
#include "app/libraryentry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The plain routines the strip's handlers share. None of them keeps state, and none of them
// reports a failure to the user: absence is false, an unreadable file is no value.
namespace pastewren {

// True for an existing file of any attribute (hidden, read-only ...); false for folders, for
// anything missing, and for names that cannot be looked at.
bool FileExists(const QString& path);

// True for an existing folder, hidden ones included.
bool FolderExists(const QString& path);

// Creates the one folder when it is missing; its parent must exist. A folder that cannot be
// made (read-only parent, a file in its place) is left missing, and the caller lists nothing.
void EnsureFolder(const QString& path);

// The folder's library files: regular files whose names match "*.txt" in any letter case, hidden
// ones included, sub-folders never, in ascending order of file name with case ignored. A folder
// that is missing or cannot be read lists nothing.
LibraryListing ListTextFiles(const QString& folder);

// The file behind a display name. The name always comes back as "<name>.txt"; where only
// another spelling of the extension exists ("<name>.TXT"), that file is the one meant.
QString FindEntryFile(const QString& folder, const QString& displayName);

// The path of the file behind a listed entry, in the form the system's reads take (PathBytes):
// found again from its display name (FindEntryFile), or from the file's own name where the
// display name cannot give it back.
QByteArray EntryFilePath(const QString& folder, const LibraryEntry& entry);

// The whole text of a regular file of at most `largest` bytes, decoded (see DecodeText for how
// its encoding is decided), counting in `progress` how far the read has got. A larger file is
// not read (TooLarge); one that is missing, unreadable or not a regular file is Unreadable (a
// FIFO or device is never opened for reading, so nothing can block), and so is a read abandoned
// on the way (see ReadProgress). A file that grows while it is read is read as far as the size
// it had when the read began.
EntryContent ReadWholeText(const QByteArray& path, qint64 largest, ReadProgress& progress);

// The text of the first `most` bytes of the same file, decoded as the whole file would be as far
// as they go (DecodeTextBeginning), for a look at it: a file larger than `largest` is TooLarge
// all the same, and nothing more of it is read.
EntryContent ReadTextBeginning(const QByteArray& path, qint64 largest, qint64 most,
                               ReadProgress& progress);

} // namespace pastewren
