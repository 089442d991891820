#pragma once

#include "app/libraryaccess.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>

namespace pastewren::testing {

// A library held in memory whose folders can be stopped, like a share that no longer answers:
// every call to a stopped folder waits until the folder is let go again. It records how many
// calls wait at once, so a test can tell that a stuck folder holds one and no more.
class GatedAccess final : public LibraryAccess {
public:
    explicit GatedAccess(LibraryLocation location = {QStringLiteral("/share"),
                                                     QStringLiteral("/share")});

    const LibraryLocation& Where() const { return m_location; }
    QString Templates() const;
    QString Snippets() const;

    // A file of the folder; no text stands for a file that cannot be read.
    void Put(const QString& folder, const QString& displayName, std::optional<QString> text);
    void Remove(const QString& folder, const QString& displayName);

    void Stop(const QString& folder);
    void Resume(const QString& folder);
    // Calls waiting in the folder now, and the most that ever waited there at once.
    int Waiting(const QString& folder);
    int MostWaiting(const QString& folder);
    // Every call, in order, as "List <folder>", "Read <folder> <name>" ...
    QStringList Calls();

    LibraryLocation Locate() override;
    QStringList List(const QString& folder) override;
    std::optional<QString> Read(const QString& folder, const QString& displayName) override;
    void Ensure(const QString& folder) override;
    bool FileExists(const QString& path) override;

private:
    struct Folder {
        bool stopped = false;
        int waiting = 0;
        int mostWaiting = 0;
        QMap<QString, std::optional<QString>> files;
    };
    // Waits while the folder is stopped, records the call; returns with the lock held.
    std::unique_lock<std::mutex> Enter(const QString& folder, const QString& call);

    const LibraryLocation m_location;
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    QMap<QString, Folder> m_folders;
    QStringList m_calls;
};

} // namespace pastewren::testing
