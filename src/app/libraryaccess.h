#pragma once

#include "app/librarylocation.h"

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
    // Makes the folder when it is missing, then gives its display names in listing order.
    virtual QStringList List(const QString& folder) = 0;
    // The text of the file behind a display name; no value when it is missing or unreadable.
    virtual std::optional<QString> Read(const QString& folder, const QString& displayName) = 0;
    // Makes the folder when it is missing.
    virtual void Ensure(const QString& folder) = 0;
    virtual bool FileExists(const QString& path) = 0;
};

// The library on the real file system, through Functions.
class FileSystemAccess final : public LibraryAccess {
public:
    // The library where the program's folders say it is (see ChooseLibraryLocation).
    FileSystemAccess(QString programFolder, QString userDataFolder, QStringList installFolders);
    // A library whose place is already known.
    explicit FileSystemAccess(LibraryLocation location);

    LibraryLocation Locate() override;
    QStringList List(const QString& folder) override;
    std::optional<QString> Read(const QString& folder, const QString& displayName) override;
    void Ensure(const QString& folder) override;
    bool FileExists(const QString& path) override;

private:
    QString m_programFolder;
    QString m_userDataFolder;
    QStringList m_installFolders;
    std::optional<LibraryLocation> m_known;
};

} // namespace pastewren
