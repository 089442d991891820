#include "app/libraryreader.h"

#include "app/folderworker.h"
#include "app/libraryaccess.h"
#include "rules/libraryrules.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace pastewren {

// A new entry's file to write: its name in the folder, its text and whether it may replace one.
struct LibraryReader::WriteJob {
    QString name;
    QString text;
    bool replace = false;
};

struct LibraryReader::Request {
    quint64 id = 0;
    Kind kind = Kind::List;
    // Read, ReadBeginning, FindFile: the file, none where the position named none
    std::optional<LibraryEntry> entry;
    std::shared_ptr<const WriteJob> write; // Write: what to write
    QDeadlineTimer deadline;
    bool expired = false;                       // answered as not answering already
    std::shared_ptr<ReadProgress> progress;     // Read, ReadBeginning, Write: how far it has got
    std::shared_ptr<ListProgress> listProgress; // List: likewise
    qint64 progressSeen = 0; // the bytes read or written, or folders listed, at the last look
};

// One worker of a folder, the jobs it runs one at a time and those waiting for it. Its thread is
// started with its first job: the program folder is never read from.
struct LibraryReader::Lane {
    std::unique_ptr<FolderWorker> worker;
    std::optional<Request> inFlight;
    QList<Request> waiting;
};

struct LibraryReader::FolderState {
    // Reading a file never waits behind a listing of the folder, nor a listing behind a read:
    // a template picked just as the list opened is copied before a listing of 100,000 names is
    // done. A look at a file's beginning has a lane of its own: the highlight moving through the
    // open list never stops the read of the template chosen.
    std::array<Lane, 3> lanes;
    bool answering = true;
    QTimer patience;
    LibraryListing listing; // the last one listed() sent: what a read's position counts in
    // Since the folder last answered, or a read of it was last seen moving on; invalid before.
    QElapsedTimer lastLife;
};

struct LibraryReader::Answer {
    quint64 id = 0;
    Kind kind = Kind::List;
    LibraryLocation location;
    LibraryListing listing;
    EntryContent content;
    QString helpFile;    // the first of the help's places that holds a file; empty for none
    QStringList groups;  // ListGroups
    EntryWrite write;    // Write
    QString foundPath;   // FindFile: the file's path, empty where it is gone
    bool failed = false; // the job threw: nothing it gave counts
};

// Where a worker leaves its answers. A worker may outlive the reader (stuck in a read while the
// program ends): from then on its answers go nowhere.
struct LibraryReader::Mailbox {
    std::mutex mutex;
    LibraryReader* reader = nullptr;

    void Post(Folder folder, Answer answer)
    {
        const std::lock_guard lock(mutex);
        if (!reader)
            return;
        QMetaObject::invokeMethod(
            reader,
            [reader = reader, folder, answer = std::move(answer)] {
                reader->Receive(folder, answer);
            },
            Qt::QueuedConnection);
    }
};

LibraryReader::LibraryReader(std::shared_ptr<LibraryAccess> access,
                             std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), m_access(std::move(access)), m_patience(patience),
      m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->reader = this;
    for (int i = 0; i < int(m_folders.size()); ++i) {
        m_folders[i] = std::make_unique<FolderState>();
        QTimer& timer = m_folders[i]->patience;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, i] { Expire(static_cast<Folder>(i)); });
    }
}

LibraryReader::~LibraryReader()
{
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->reader = nullptr;
}

QString LibraryReader::FolderPath(Folder folder) const
{
    if (!m_location)
        return QString();
    switch (folder) {
    case Folder::Program:
        return m_location->programFolder;
    case Folder::Templates:
        return TemplatesFolder(m_location->root);
    case Folder::Snippets:
        return SnippetsFolder(m_location->root);
    }
    return QString();
}

void LibraryReader::Locate()
{
    Ask(Folder::Program, Kind::Locate);
}

void LibraryReader::List(Folder folder)
{
    Ask(folder, Kind::List);
}

quint64 LibraryReader::Read(Folder folder, qsizetype position)
{
    return Ask(folder, Kind::Read, State(folder).listing.Entry(position));
}

quint64 LibraryReader::ReadBeginning(Folder folder, qsizetype position)
{
    return Ask(folder, Kind::ReadBeginning, State(folder).listing.Entry(position));
}

quint64 LibraryReader::Ensure(Folder folder)
{
    return Ask(folder, Kind::Ensure);
}

quint64 LibraryReader::CheckHelpFile()
{
    return Ask(Folder::Program, Kind::CheckHelpFile);
}

quint64 LibraryReader::ListGroups(Folder folder)
{
    return Ask(folder, Kind::ListGroups);
}

quint64 LibraryReader::Write(Folder folder, const QString& name, const QString& text, bool replace)
{
    return Ask(folder, Kind::Write, std::nullopt,
               std::make_shared<const WriteJob>(WriteJob{name, text, replace}));
}

quint64 LibraryReader::FindFile(Folder folder, qsizetype position)
{
    return Ask(folder, Kind::FindFile, State(folder).listing.Entry(position));
}

bool LibraryReader::IsAnswering(Folder folder) const
{
    return State(folder).answering;
}

bool LibraryReader::IsIdle() const
{
    for (const auto& state : m_folders) {
        for (const Lane& lane : state->lanes) {
            if (lane.inFlight || !lane.waiting.isEmpty())
                return false;
        }
    }
    return true;
}

LibraryReader::Lane& LibraryReader::LaneOf(FolderState& state, Kind kind)
{
    // Finding a file to open is as quick as starting its read, and as urgent; the beginning of
    // a file read for its preview never waits behind the whole of the chosen one.
    if (kind == Kind::Read || kind == Kind::FindFile)
        return state.lanes[1];
    return state.lanes[kind == Kind::ReadBeginning ? 2 : 0];
}

quint64 LibraryReader::Ask(Folder folder, Kind kind, std::optional<LibraryEntry> entry,
                           std::shared_ptr<const WriteJob> write)
{
    Lane& lane = LaneOf(State(folder), kind);
    const quint64 id = ++m_lastRequest;
    // A listing still waiting answers this request too; any other request replaces the one of
    // its kind that is still waiting, whose asker has moved on. A read also stops the read in
    // flight, whose asker has moved on as well, rather than wait behind a file nobody wants.
    const bool reads = kind == Kind::Read || kind == Kind::ReadBeginning;
    if (reads && lane.inFlight && lane.inFlight->kind == kind)
        lane.inFlight->progress->abandoned = true;
    for (qsizetype i = 0; i < lane.waiting.size(); ++i) {
        if (lane.waiting[i].kind != kind || kind == Kind::Write)
            continue;
        if (kind == Kind::List || kind == Kind::Locate)
            return lane.waiting[i].id;
        lane.waiting.removeAt(i);
        break;
    }
    Request request;
    request.id = id;
    request.kind = kind;
    request.entry = std::move(entry);
    request.write = std::move(write);
    request.deadline = QDeadlineTimer(m_patience);
    if (reads || kind == Kind::Write)
        request.progress = std::make_shared<ReadProgress>();
    if (kind == Kind::List)
        request.listProgress = std::make_shared<ListProgress>();
    lane.waiting.append(std::move(request));
    Dispatch(folder);
    ArmTimer(folder);
    return id;
}

void LibraryReader::Dispatch(Folder folder)
{
    if (folder != Folder::Program && !m_location)
        return; // asked again once the library is located
    for (Lane& lane : State(folder).lanes)
        Dispatch(folder, lane);
}

void LibraryReader::Dispatch(Folder folder, Lane& lane)
{
    if (lane.inFlight || lane.waiting.isEmpty())
        return;
    lane.inFlight = lane.waiting.takeFirst();
    const Request& request = *lane.inFlight;
    if (!lane.worker)
        lane.worker = std::make_unique<FolderWorker>();
    lane.worker->Run([access = m_access, mailbox = m_mailbox, folder, id = request.id,
                      kind = request.kind, entry = request.entry, progress = request.progress,
                      write = request.write, listProgress = request.listProgress,
                      path = FolderPath(folder),
                      programFolder = m_location ? m_location->programFolder : QString()] {
        Answer answer;
        answer.id = id;
        answer.kind = kind;
        try {
            switch (kind) {
            case Kind::Locate:
                answer.location = access->Locate();
                break;
            case Kind::List:
                answer.listing = access->List(path, *listProgress);
                break;
            case Kind::Read:
                if (entry)
                    answer.content = access->Read(path, *entry, *progress);
                break;
            case Kind::ReadBeginning:
                if (entry)
                    answer.content = access->ReadBeginning(path, *entry, kPreviewBytes, *progress);
                break;
            case Kind::Ensure:
                access->Ensure(path);
                break;
            case Kind::CheckHelpFile:
                for (const QString& candidate : HelpFileCandidates(programFolder)) {
                    if (access->FileExists(candidate)) {
                        answer.helpFile = candidate;
                        break;
                    }
                }
                break;
            case Kind::ListGroups:
            case Kind::Write:
            case Kind::FindFile:
                RunWrites(*access, path, kind, entry, write.get(), progress.get(), answer);
                break;
            }
        } catch (...) {
            // Whatever a job throws (memory running out, for one) fails that request alone: a
            // read is then a file that could not be read.
            answer.failed = true;
            answer.content = EntryContent();
        }
        mailbox->Post(folder, std::move(answer));
    });
}

void LibraryReader::Receive(Folder folder, const Answer& answer)
{
    FolderState& state = State(folder);
    Lane& lane = LaneOf(state, answer.kind);
    if (!lane.inFlight || lane.inFlight->id != answer.id)
        return;
    const bool late = lane.inFlight->expired;
    lane.inFlight.reset();
    state.lastLife.start();
    SetAnswering(folder, true);
    ArmTimer(folder);

    switch (answer.kind) {
    case Kind::Locate:
        // A library that could not be located leaves its folders unasked: they are reported as
        // not answering.
        if (answer.failed)
            break;
        m_location = answer.location;
        emit located();
        Dispatch(Folder::Templates);
        Dispatch(Folder::Snippets);
        break;
    case Kind::List:
        // A late listing still brings the list up to date: it changes nothing but the list. A
        // listing that failed leaves the list as it was.
        if (answer.failed)
            break;
        state.listing = answer.listing;
        emit listed(folder, state.listing.names);
        break;
    case Kind::Read:
    case Kind::ReadBeginning:
        if (!late)
            ReceiveRead(answer);
        break;
    case Kind::Ensure:
        if (!late)
            emit ensured(answer.id);
        break;
    case Kind::CheckHelpFile:
        if (!late)
            emit helpFileChecked(answer.id, answer.helpFile);
        break;
    case Kind::ListGroups:
    case Kind::Write:
    case Kind::FindFile:
        if (!late)
            ReceiveWrites(answer);
        break;
    }
    Dispatch(folder);
    ArmTimer(folder);
}

void LibraryReader::ReceiveRead(const Answer& answer)
{
    const EntryContent& content = answer.content;
    switch (content.outcome) {
    case EntryContent::Outcome::Text:
        emit entryRead(answer.id, content.text);
        break;
    case EntryContent::Outcome::TooLarge:
        emit entryTooLarge(answer.id, content.size, content.largest);
        break;
    case EntryContent::Outcome::Unreadable:
        emit entryUnreadable(answer.id);
        break;
    }
}

void LibraryReader::RunWrites(LibraryAccess& access, const QString& path, Kind kind,
                              const std::optional<LibraryEntry>& entry, const WriteJob* write,
                              ReadProgress* progress, Answer& answer)
{
    switch (kind) {
    case Kind::ListGroups:
        answer.groups = access.ListGroups(path);
        break;
    case Kind::Write:
        answer.write = access.Write(path, write->name, write->text, write->replace, *progress);
        break;
    case Kind::FindFile:
        if (entry)
            answer.foundPath = access.FindFile(path, *entry);
        break;
    default:
        break;
    }
}

void LibraryReader::ReceiveWrites(const Answer& answer)
{
    switch (answer.kind) {
    case Kind::ListGroups:
        emit groupsListed(answer.id, answer.failed ? QStringList() : answer.groups);
        break;
    case Kind::Write:
        emit entryWritten(answer.id, answer.write);
        break;
    case Kind::FindFile:
        emit entryFound(answer.id, answer.foundPath);
        break;
    default:
        break;
    }
}

void LibraryReader::NoticeProgress(FolderState& state)
{
    // A read or a write that moves on, or a listing that moves from one group to the next, is a
    // folder that answers.
    for (Lane& lane : state.lanes) {
        if (!lane.inFlight)
            continue;
        Request& request = *lane.inFlight;
        qint64 done = 0;
        bool finished = false;
        if (request.progress) {
            done = request.progress->bytesRead.load(std::memory_order_relaxed);
            finished = request.progress->allRead.load();
        } else if (request.listProgress) {
            done = request.listProgress->foldersListed.load(std::memory_order_relaxed);
        } else {
            continue;
        }
        if (done != request.progressSeen || finished) {
            request.progressSeen = done;
            state.lastLife.start();
        }
    }
}

bool LibraryReader::ShowsLife(const FolderState& state) const
{
    return state.lastLife.isValid() && state.lastLife.elapsed() < m_patience.count();
}

void LibraryReader::Expire(Folder folder)
{
    FolderState& state = State(folder);
    NoticeProgress(state);
    // Nothing runs out of patience while the folder shows life: a large file read from a slow
    // share takes as long as it takes, and what waits behind it waits with it.
    const bool alive = ShowsLife(state);
    QList<quint64> timedOutRequests;
    bool silent = false;
    const auto expire = [&](Request& request) {
        if (request.expired || alive || !request.deadline.hasExpired())
            return false;
        request.expired = true;
        silent = true;
        // The user is told that the write failed: it must not take place later.
        if (request.kind == Kind::Write)
            request.progress->abandoned = true;
        if (request.kind != Kind::List && request.kind != Kind::Locate)
            timedOutRequests.append(request.id);
        return true;
    };
    for (Lane& lane : state.lanes) {
        if (lane.inFlight)
            expire(*lane.inFlight);
        // A read that has waited its time behind a stuck job is answered now and never run; a
        // listing keeps waiting, to bring the list up to date once the folder answers.
        for (qsizetype i = 0; i < lane.waiting.size();) {
            Request& request = lane.waiting[i];
            if (expire(request) && request.kind != Kind::List && request.kind != Kind::Locate)
                lane.waiting.removeAt(i);
            else
                ++i;
        }
    }
    ArmTimer(folder);
    if (silent)
        SetAnswering(folder, false);
    for (const quint64 id : std::as_const(timedOutRequests))
        emit timedOut(id);
}

void LibraryReader::ArmTimer(Folder folder)
{
    FolderState& state = State(folder);
    std::optional<QDeadlineTimer> first;
    const auto consider = [&](const Request& request) {
        if (!request.expired && (!first || request.deadline < *first))
            first = request.deadline;
    };
    for (const Lane& lane : state.lanes) {
        if (lane.inFlight)
            consider(*lane.inFlight);
        for (const Request& request : lane.waiting)
            consider(request);
    }
    if (!first) {
        state.patience.stop();
        return;
    }
    // The first request runs out once its own patience has passed and the folder has shown no
    // life for as long; a read in flight is looked at again then.
    const qint64 lifeLeft =
        state.lastLife.isValid() ? m_patience.count() - state.lastLife.elapsed() : 0;
    state.patience.start(std::max<qint64>({0, first->remainingTime(), lifeLeft}));
}

void LibraryReader::SetAnswering(Folder folder, bool answering)
{
    FolderState& state = State(folder);
    if (state.answering == answering)
        return;
    state.answering = answering;
    if (!answering)
        emit notAnswering(folder);
}

} // namespace pastewren
