#pragma once

#include "app/libraryentry.h"
#include "app/librarylocation.h"
#include "app/librarywrites.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace pastewren {

class LibraryAccess;

// Reads the library for the strip without ever making it wait: each folder (the program
// folder, Templates, Snippets) has worker threads of its own, one that reads its files and one
// for everything else (listing it, making it), and the answers come back as signals on the
// thread that asked. So the template the user picks is read at once, even while the listing that
// opening the list asked for is still under way. A folder that shows no sign of life for the
// patience (no answer, and no progress in a read or a listing) is reported as not answering; a
// request answered after that is dropped, so nothing acts on it behind the user's back. A read
// that goes on making progress is waited for however long it takes, and so is a listing that goes
// on from group to group; one stuck in a group that does not answer is stuck in its folder.
//
// A folder that stays stuck holds its two workers and nothing more: while a worker's job runs,
// further requests for that worker wait, at most one of each kind, the newest replacing an
// older one. A new read also stops the one in flight at its next piece; that one is then
// answered as unreadable.
class LibraryReader final : public QObject {
    Q_OBJECT
public:
    enum class Folder { Program, Templates, Snippets };
    Q_ENUM(Folder)

    // How long a request waits for a sign of life from its folder before it is answered as not
    // answering.
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit LibraryReader(std::shared_ptr<LibraryAccess> access,
                           std::chrono::milliseconds patience = kPatience,
                           QObject* parent = nullptr);
    ~LibraryReader() override;

    // What it reads through: another reader of the same library may share it.
    const std::shared_ptr<LibraryAccess>& Access() const { return m_access; }
    std::chrono::milliseconds Patience() const { return m_patience; }

    // How long the requests asked from now on wait.
    void SetPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    // Finds out where the library is; Templates and Snippets are asked nothing before that.
    void Locate();
    const std::optional<LibraryLocation>& Location() const { return m_location; }
    // The folder's path, once the library has been located; empty before.
    QString FolderPath(Folder folder) const;

    // Makes the folder (Templates or Snippets) when it is missing and lists it: listed().
    void List(Folder folder);
    // Reads the file at the position in the folder's last listing (the names listed() sent last),
    // at the moment the folder's worker gets to it: entryRead(), entryTooLarge(),
    // entryUnreadable() or timedOut() with the number returned. The position names one file even
    // where two names show alike; a position past the listing's end reads as unreadable.
    quint64 Read(Folder folder, qsizetype position);
    // Reads the beginning of the file at the position, for a look at it: at least the first
    // kPreviewBytes of it (their text cut anywhere), answered as Read is. It never waits behind,
    // nor stops, a Read; a new look stops the one in flight, and replaces one still waiting.
    quint64 ReadBeginning(Folder folder, qsizetype position);
    static constexpr qint64 kPreviewBytes = 4096;
    // Makes the folder when it is missing: ensured() or timedOut().
    quint64 Ensure(Folder folder);
    // Whether the help file is there: helpFileChecked() or timedOut().
    quint64 CheckHelpFile();

    // Lists the folder's groups (see ListGroupFolders): groupsListed() or timedOut().
    quint64 ListGroups(Folder folder);
    // Writes a new entry's file into the folder (see WriteEntryFile): entryWritten() or
    // timedOut(). Writes wait for each other rather than replace one another: each is the user's
    // text. A write that times out is never put in place, should the folder answer later.
    quint64 Write(Folder folder, const QString& name, const QString& text, bool replace);
    // Finds the file at the position in the folder's last listing, as Read() does:
    // entryFound(), with an empty path where it is gone, or timedOut().
    quint64 FindFile(Folder folder, qsizetype position);

    // False from the moment a request to the folder has waited the patience until the folder
    // answers again.
    bool IsAnswering(Folder folder) const;
    // Nothing asked is still unanswered.
    bool IsIdle() const;

signals:
    void located();
    void listed(pastewren::LibraryReader::Folder folder, const QStringList& names);
    void notAnswering(pastewren::LibraryReader::Folder folder);
    void entryRead(quint64 request, const QString& text);
    void entryUnreadable(quint64 request);
    // The file is larger than the largest that is read: not a byte of it was read.
    void entryTooLarge(quint64 request, qint64 size, qint64 largest);
    void ensured(quint64 request);
    // The help file found, or an empty path where there is none.
    void helpFileChecked(quint64 request, const QString& helpFile);
    // The request was not answered within the patience; its answer, if it ever comes, is dropped.
    void timedOut(quint64 request);
    void groupsListed(quint64 request, const QStringList& groups);
    void entryWritten(quint64 request, const pastewren::EntryWrite& write);
    void entryFound(quint64 request, const QString& path);

private:
    enum class Kind {
        Locate,
        List,
        Read,
        ReadBeginning,
        Ensure,
        CheckHelpFile,
        ListGroups,
        Write,
        FindFile
    };
    struct WriteJob;
    struct Request;
    struct Lane;
    struct FolderState;
    struct Answer;
    struct Mailbox;

    quint64 Ask(Folder folder, Kind kind, std::optional<LibraryEntry> entry = std::nullopt,
                std::shared_ptr<const WriteJob> write = nullptr);
    static Lane& LaneOf(FolderState& state, Kind kind);
    void Dispatch(Folder folder);
    void Dispatch(Folder folder, Lane& lane);
    void Receive(Folder folder, const Answer& answer);
    void ReceiveRead(const Answer& answer);
    // The answers to what the strip writes and looks up to write or open.
    void ReceiveWrites(const Answer& answer);
    // `progress` is the write's; the other kinds have none.
    static void RunWrites(LibraryAccess& access, const QString& path, Kind kind,
                          const std::optional<LibraryEntry>& entry, const WriteJob* write,
                          ReadProgress* progress, Answer& answer);
    void Expire(Folder folder);
    void NoticeProgress(FolderState& state);
    bool ShowsLife(const FolderState& state) const;
    void ArmTimer(Folder folder);
    void SetAnswering(Folder folder, bool answering);
    FolderState& State(Folder folder) { return *m_folders[static_cast<int>(folder)]; }
    const FolderState& State(Folder folder) const { return *m_folders[static_cast<int>(folder)]; }

    std::shared_ptr<LibraryAccess> m_access;
    std::chrono::milliseconds m_patience;
    std::shared_ptr<Mailbox> m_mailbox;
    std::array<std::unique_ptr<FolderState>, 3> m_folders;
    std::optional<LibraryLocation> m_location;
    quint64 m_lastRequest = 0;
};

} // namespace pastewren
