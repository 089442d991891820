#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace pastewren {

// The largest library file that is read, 128 MiB. While a text is copied the strip holds it up to
// three times (the file's bytes until they are decoded, the text, and its UTF-8 form for the
// clipboard), so a file at the limit costs the strip about 400 MB at its peak; a larger one is
// never read at all. No one pastes more: text editors grow slow on texts far smaller.
inline constexpr qint64 kLargestLibraryFile = qint64(128) * 1024 * 1024;

// A library folder's sub-folders are its groups, nested as the folders are, this many levels
// deep at most: a folder further down is not looked into. So a library is listed in bounded
// time whatever its links and mounts lead to.
inline constexpr int kDeepestGroup = 8;

// Between the levels of a listed name: the groups' names, then the file's ("Support/EU/Refund").
// No file or folder name holds it, on any system.
inline constexpr char16_t kGroupSeparator = u'/';

// The two library folders sit in fixed places under their root folder.
QString TemplatesFolder(const QString& root);
QString SnippetsFolder(const QString& root);

// Where the help is looked for, in this order: a Windows Help file beside the program, for a user
// who still keeps one there (Windows no longer opens that format itself); the help page beside
// the program, as a portable copy carries it; and the help page in the documentation folder of
// an installed program, found from the program's folder.
QStringList HelpFileCandidates(const QString& programFolder);

// A library file is any name matching "*.txt", whatever the letter case; ".txt" alone counts.
bool IsLibraryFileName(QStringView fileName);
bool IsLibraryFileName(QByteArrayView fileName);

// Whether a group, or a file in a group, is left out of the library: its name begins with a dot,
// as do the files and folders that sync tools and editors keep beside the user's own (and "."
// and ".."). The library folder's own files are all listed, as they always were.
bool IsHiddenName(QByteArrayView name);

// Whether a file's name begins and ends as given, in any letter case, with the two apart: what
// a name filter "prefix*suffix" matches, without the regular expression a filter compiles (and
// the half megabyte of its library that stays resident for a look taken at every start).
bool NameMatches(QStringView fileName, QStringView prefix, QStringView suffix);

// What the user sees of a library file: its name less the last four characters. Bytes of the
// name that are not UTF-8 show as replacement characters.
QString DisplayName(QByteArrayView utf8FileName);

// Whether the display name gives back the file's name as the file system has it: false for a
// name that is not valid UTF-8 (possible on Linux file systems and shares), whose display name
// may even be the same as another file's.
bool DisplayNameGivesFileName(QByteArrayView fileName);

// A listed name as the user reads it: its groups, then its own name, each after a "›" with a
// space either side ("Support › EU › Refund"); a name in no group as it is.
QString ShownName(const QString& name);

// Whether a listed name is in a group.
bool IsInGroup(QStringView name);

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
// differ only in case in a fixed order between them. Returns the names' positions in that order.
// A group's folder name, which has no extension, takes its place among the file names as it is:
// the group "Support" comes just before the file "Support.txt", as a name comes before a longer
// one that begins with it.
std::vector<std::size_t> ListingOrder(const std::vector<QByteArrayView>& fileNames);

// The display names of the file names, in listing order (see ListingOrder).
QStringList DisplayNamesInListingOrder(const std::vector<QByteArrayView>& fileNames);

} // namespace pastewren
