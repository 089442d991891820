#pragma once

#include "app/entryread.h"
#include "app/libraryentry.h"
#include "rules/libraryrules.h"

#include <QString>
#include <QStringList>

// What the strip writes into its library, and what it looks up there to write or to open a file:
// the groups (sub-folders) a new entry can go into, a new entry's file, and the file behind a
// listed entry. Each may wait as long as its folder takes: only the library reader's workers call
// these.
namespace pastewren {

// How writing a new entry's file went.
struct EntryWrite {
    enum class Outcome { Written, Exists, Failed };
    Outcome outcome = Outcome::Failed;
    QString path;   // the file meant, in the system's own form
    QString reason; // Failed: what the system said, where it said anything
};

// The folder's groups, as paths relative to it with '/' between levels ("Support/EU"), in
// ascending order with letter case ignored: every sub-folder down to kDeepestGroup levels, links
// to folders included, but never one whose name begins with '.', and never a folder met before
// (a link back up would otherwise lead round in circles). A folder that cannot be read has none.
QStringList ListGroupFolders(const QString& folder);

// Writes `text` in UTF-8, without a byte-order mark and with its line ends as they are, as the
// entry `name` of the folder ("Support/EU/Refund": the file "Support/EU/Refund.txt" there). The
// file is written whole under a temporary name beside it and then renamed: an existing file is
// replaced in one step, and a write that fails or is given up leaves nothing behind. Without
// `replace`, an entry of that name, in any letter case of its extension, is left alone (Exists).
// The bytes written so far are counted in `progress`, a piece at a time, so that a slow share that
// still takes them counts as answering; once its `abandoned` is set (the user has been told that
// the write failed), the file is not put in place.
EntryWrite WriteEntryFile(const QString& folder, const QString& name, const QString& text,
                          bool replace, ReadProgress& progress);

// The path of the file behind a listed entry, in the form the toolkit opens; empty when it is no
// longer there.
QString ExistingEntryFile(const QString& folder, const LibraryEntry& entry);

} // namespace pastewren
