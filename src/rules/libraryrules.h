#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace pastewren {

// The two library folders and the help file sit in fixed places under their root folder.
QString TemplatesFolder(const QString& root);
QString SnippetsFolder(const QString& root);
QString HelpFilePath(const QString& programFolder);

// A library file is any name matching "*.txt", whatever the letter case; ".txt" alone counts.
bool IsLibraryFileName(QStringView fileName);
bool IsLibraryFileName(QByteArrayView fileName);

// What the user sees of a library file: its name less the last four characters.
QString DisplayName(QByteArrayView utf8FileName);

// A display name as a menu item shows it: an ampersand would otherwise mark an access key and a
// tab would start the shortcut column.
QString MenuCaption(const QString& displayName);

// The file behind a display name is always found again from the name, never remembered: the
// folder, the name and ".txt". These are every spelling of that path whose extension differs
// only in letter case, ".txt" first: Windows finds "Notes.TXT" behind "Notes", a case-sensitive
// file system needs to be asked for each spelling in turn.
QStringList EntryPathCandidates(const QString& folder, const QString& displayName);

// Puts library file names, as the file system gives them (UTF-8), in listing order: ascending by
// file name with letter case ignored (code point order of the case-folded names), names that
// differ only in case in a fixed order between them. Returns their display names in that order.
QStringList DisplayNamesInListingOrder(const std::vector<QByteArrayView>& fileNames);

} // namespace pastewren
