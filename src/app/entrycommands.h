#pragma once

#include "app/libraryreader.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace pastewren {

// The menu's commands that write a new template or snippet into the library, and that open one
// in the user's editor. Each waits on its folder's worker, never on the window's thread; what
// comes of it, or what must be said, comes out as signals for the strip to carry out.
class EntryCommands final : public QObject {
    Q_OBJECT
public:
    explicit EntryCommands(LibraryReader& library, QObject* parent = nullptr);

    // The groups a new entry of the folder can go into: groupsListed(), or nothing when the
    // folder does not answer in time (the top level is always offered).
    void ListGroups(LibraryReader::Folder folder);
    // Saves the text as the folder's entry `name` ("Support/EU/Refund"): saved(); exists(),
    // unless `replace`, when there is one of that name; notSaved() when the system refuses it,
    // or the folder does not answer in time.
    void Save(LibraryReader::Folder folder, const QString& name, const QString& text, bool replace);
    // Finds the file of the entry at the position in the folder's last listing, shown by this
    // name, to edit it: editFile(), entryGone() when it is no longer there, or
    // folderNotAnswering().
    void Edit(LibraryReader::Folder folder, qsizetype position, const QString& name);

signals:
    void groupsListed(pastewren::LibraryReader::Folder folder, const QStringList& groups);
    void saved(pastewren::LibraryReader::Folder folder, const QString& name);
    void exists(pastewren::LibraryReader::Folder folder, const QString& name, const QString& text);
    // `path`: the file that was to be written; `reason`: what the system said, empty where the
    // folder did not answer in time.
    void notSaved(pastewren::LibraryReader::Folder folder, const QString& name, const QString& path,
                  const QString& reason);
    void editFile(const QString& path);
    void entryGone(pastewren::LibraryReader::Folder folder, const QString& name);
    void folderNotAnswering(pastewren::LibraryReader::Folder folder);

private:
    struct PendingSave {
        LibraryReader::Folder folder;
        QString name;
        QString text;
        QString path;
    };
    struct PendingEdit {
        quint64 request = 0;
        LibraryReader::Folder folder = LibraryReader::Folder::Templates;
        QString name;
    };

    void OnGroupsListed(quint64 request, const QStringList& groups);
    void OnEntryWritten(quint64 request, const EntryWrite& write);
    void OnEntryFound(quint64 request, const QString& path);
    void OnTimedOut(quint64 request);

    LibraryReader& m_library;
    // The newest listing of groups asked, and its folder; zero for none.
    quint64 m_groupsListed = 0;
    LibraryReader::Folder m_groupsFolder = LibraryReader::Folder::Templates;
    // Every save is awaited: each holds a text the user wants kept.
    QHash<quint64, PendingSave> m_saves;
    PendingEdit m_edit;
};

} // namespace pastewren
