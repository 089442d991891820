#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace pastewren {

// One library file, as a listing of its folder gave it.
struct LibraryEntry {
    // What the user sees: the file's path in the folder less ".txt", its groups' names first with
    // '/' between the levels ("Support/EU/Refund"; "Refund" for a file of the folder itself).
    QString name;
    // The file's own path in the folder, kept only where the name cannot give it back (a file or
    // group name that is not valid UTF-8); empty otherwise, and the file is found again from the
    // name, which also finds "Notes.TXT" behind "Notes".
    QByteArray fileName;
};

// A folder's library files, its groups' included, in listing order.
struct LibraryListing {
    QStringList names;
    // The own paths of the files whose names cannot give them back, by position in names.
    QHash<qsizetype, QByteArray> fileNames;

    // The file at the position; no value past the end.
    std::optional<LibraryEntry> Entry(qsizetype position) const
    {
        if (position < 0 || position >= names.size())
            return std::nullopt;
        return LibraryEntry{names[position], fileNames.value(position)};
    }
};

// How far the listing of a library folder has got, shared by the worker that lists it and the
// reader that waits for it: each folder listed, the folder itself or one of its groups, moves it
// on. As long as it moves, the folder is answering, however long the groups of a slow share take;
// a group that stops answering stops it.
struct ListProgress {
    std::atomic<qint64> foldersListed{0};
};

} // namespace pastewren
