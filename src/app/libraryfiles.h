#pragma once

#include "app/entryread.h"
#include "app/libraryentry.h"
#include "app/systemfiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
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

// The folder's library files and those of its groups: regular files whose names match "*.txt" in
// any letter case, in the folder and in its sub-folders down to kDeepestGroup levels, in listing
// order level by level (see ListingOrder): a group's files, and its groups', take its place among
// the names of its own folder. Folders whose names begin with a dot are no groups, and the files
// of a group whose names begin with one are left out (the folder's own files are all listed);
// so is a folder that a link or a mount leads back to while it is being walked (a loop). A folder
// that is missing or cannot be read lists nothing; a group that cannot be read lists nothing of
// its own. Each folder listed moves `progress` on.
LibraryListing ListTextFiles(const QString& folder, ListProgress* progress = nullptr);

// Lists the contents of one folder of a library by its path from the library folder, empty for the
// folder itself, with '/' between the levels ("Support/EU"), in the system's form (see PathBytes).
using FolderLister = std::function<std::optional<native::FolderContents>(QByteArrayView path)>;

// The walk behind ListTextFiles, through any lister: a test's can stop at a group, as a share does.
LibraryListing WalkLibrary(const FolderLister& listFolder, ListProgress* progress = nullptr);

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
