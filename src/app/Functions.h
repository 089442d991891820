#pragma once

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

// The display names of the folder's library files: regular files whose names match "*.txt" in
// any letter case, hidden ones included, sub-folders never, in ascending order of file name with
// case ignored. A folder that is missing or cannot be read lists nothing.
QStringList ListTextFiles(const QString& folder);

// The file behind a display name. The name always comes back as "<name>.txt"; where only
// another spelling of the extension exists ("<name>.TXT"), that file is the one meant.
QString FindEntryFile(const QString& folder, const QString& displayName);

// The whole content of a regular file, or no value when it is missing, unreadable or not a
// regular file (a FIFO or device is never opened for reading, so nothing can block).
std::optional<QByteArray> ReadWholeFile(const QString& path);

// The file's whole text, decoded: see DecodeText for how its encoding is decided.
std::optional<QString> ReadWholeText(const QString& path);

} // namespace pastewren
