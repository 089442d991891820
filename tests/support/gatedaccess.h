#pragma once

#include "app/libraryaccess.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>

namespace pastewren::testing {

// A library held in memory whose folders can be stopped, like a share that no longer answers:
// every call to a stopped folder waits until the folder is let go again. It records how many
// calls wait at once, so a test can tell that a stuck folder holds one and no more. A folder can
// also be made slow, like a share that still delivers, only slowly: a read waiting there makes
// progress all the while.
class GatedAccess final : public LibraryAccess {
public:
    explicit GatedAccess(LibraryLocation location = {QStringLiteral("/share"),
                                                     QStringLiteral("/share")});

    const LibraryLocation& Where() const { return m_location; }
    QString Templates() const;
    QString Snippets() const;

    // A file of the folder; no text stands for a file that cannot be read.
    void Put(const QString& folder, const QString& displayName, std::optional<QString> text);
    // A file whose read throws, as a read does when memory runs out.
    void PutFailing(const QString& folder, const QString& displayName);
    void Remove(const QString& folder, const QString& displayName);
    // The folder's groups, as ListGroups gives them.
    void PutGroups(const QString& folder, const QStringList& groups);

    void Stop(const QString& folder);
    // Stops the folder the way a slow share is stopped: calls wait, but a read waiting there
    // reports progress every millisecond until the folder is resumed or stopped outright, or
    // the read is abandoned.
    void Slow(const QString& folder);
    void Resume(const QString& folder);
    // Holds the folder's calls of one kind ("Read", "List") alone, however the folder is
    // otherwise; a read that its asker has given up on is held too, until it is let go.
    void Hold(const QString& folder, const QString& kind, bool held);
    // Calls waiting in the folder now, and the most that ever waited there at once.
    int Waiting(const QString& folder);
    int MostWaiting(const QString& folder);
    // Every call, in order, as "List <folder>", "Read <folder> <name>" ...
    QStringList Calls();

    LibraryLocation Locate() override;
    LibraryListing List(const QString& folder, ListProgress& progress) override;
    EntryContent Read(const QString& folder, const LibraryEntry& entry,
                      ReadProgress& progress) override;
    void Ensure(const QString& folder) override;
    bool FileExists(const QString& path) override;
    QStringList ListGroups(const QString& folder) override;
    EntryWrite Write(const QString& folder, const QString& name, const QString& text, bool replace,
                     ReadProgress& progress) override;
    QString FindFile(const QString& folder, const LibraryEntry& entry) override;

private:
    struct File {
        std::optional<QString> text;
        bool fails = false;
    };
    struct Folder {
        bool stopped = false;
        bool slow = false;
        QSet<QString> held; // kinds of call
        int waiting = 0;
        int mostWaiting = 0;
        QMap<QString, File> files;
        QStringList groups;
    };
    // Waits while the folder is stopped, records the call; returns with the lock held. A read
    // passes its progress, which moves on while the folder is slow.
    std::unique_lock<std::mutex> Enter(const QString& folder, const QString& call,
                                       ReadProgress* progress = nullptr);

    const LibraryLocation m_location;
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    QMap<QString, Folder> m_folders;
    QStringList m_calls;
};

} // namespace pastewren::testing
