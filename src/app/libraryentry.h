#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace pastewren {

// One library file, as a listing of its folder gave it.
struct LibraryEntry {
    QString name; // what the user sees: the file name less ".txt"
    // The file's own name, kept only where the name shown cannot give it back (a name that is not
    // valid UTF-8); empty otherwise, and the file is found again from the name shown, which also
    // finds "Notes.TXT" behind "Notes".
    QByteArray fileName;
};

// A folder's library files in listing order.
struct LibraryListing {
    QStringList names;
    // The own names of the files whose names shown cannot give them back, by position in names.
    QHash<qsizetype, QByteArray> fileNames;

    // The file at the position; no value past the end.
    std::optional<LibraryEntry> Entry(qsizetype position) const
    {
        if (position < 0 || position >= names.size())
            return std::nullopt;
        return LibraryEntry{names[position], fileNames.value(position)};
    }
};

} // namespace pastewren
