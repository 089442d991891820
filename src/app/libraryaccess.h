#pragma once

#include "app/entryread.h"
#include "app/libraryentry.h"
#include "app/librarylocation.h"
#include "app/librarywrites.h"
#include "rules/libraryrules.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pastewren {

// Everything the strip asks of the file system about its library. Any call may take as long as
// the folder takes to answer, which on a share that has stopped answering is without end: only
// the library reader's workers call these, never the window.
class LibraryAccess {
public:
    virtual ~LibraryAccess() = default;

    // Where the library is (see ChooseLibraryLocation).
    virtual LibraryLocation Locate() = 0;
    // Makes the folder when it is missing, then gives its library files, its groups' included, in
    // listing order; counts in `progress` how far the listing has got while it runs.
    virtual LibraryListing List(const QString& folder, ListProgress& progress) = 0;
    // The text of the file behind a listed entry, or why there is none; counts in `progress` how
    // far the read has got while it runs.
    virtual EntryContent Read(const QString& folder, const LibraryEntry& entry,
                              ReadProgress& progress) = 0;
    // The same for a look at the file's beginning: its first `most` bytes at least (their text
    // may be cut anywhere), or why there is none. Unless told otherwise, the whole text is read.
    virtual EntryContent ReadBeginning(const QString& folder, const LibraryEntry& entry,
                                       qint64 most, ReadProgress& progress)
    {
        Q_UNUSED(most);
        return Read(folder, entry, progress);
    }
    // Makes the folder when it is missing.
    virtual void Ensure(const QString& folder) = 0;
    virtual bool FileExists(const QString& path) = 0;

    // The folder's groups (see ListGroupFolders).
    virtual QStringList ListGroups(const QString& folder) = 0;
    // Writes a new entry's file (see WriteEntryFile), counting in `progress` how far the write has
    // got and heeding its `abandoned`.
    virtual EntryWrite Write(const QString& folder, const QString& name, const QString& text,
                             bool replace, ReadProgress& progress) = 0;
    // The path of the file behind a listed entry; empty when it is gone.
    virtual QString FindFile(const QString& folder, const LibraryEntry& entry) = 0;
};

// The library on the real file system, through libraryfiles.h. A file larger than `largestFile`
// bytes is not read.
class FileSystemAccess final : public LibraryAccess {
public:
    // The library where the program's folders say it is (see ChooseLibraryLocation).
    FileSystemAccess(QString programFolder, QString userDataFolder, QStringList installFolders,
                     qint64 largestFile = kLargestLibraryFile);
    // A library whose place is already known.
    explicit FileSystemAccess(LibraryLocation location, qint64 largestFile = kLargestLibraryFile);

    LibraryLocation Locate() override;
    LibraryListing List(const QString& folder, ListProgress& progress) override;
    EntryContent Read(const QString& folder, const LibraryEntry& entry,
                      ReadProgress& progress) override;
    EntryContent ReadBeginning(const QString& folder, const LibraryEntry& entry, qint64 most,
                               ReadProgress& progress) override;
    void Ensure(const QString& folder) override;
    bool FileExists(const QString& path) override;
    QStringList ListGroups(const QString& folder) override;
    EntryWrite Write(const QString& folder, const QString& name, const QString& text, bool replace,
                     ReadProgress& progress) override;
    QString FindFile(const QString& folder, const LibraryEntry& entry) override;

private:
    QString m_programFolder;
    QString m_userDataFolder;
    QStringList m_installFolders;
    std::optional<LibraryLocation> m_known;
    qint64 m_largestFile;
};

} // namespace pastewren
