#include "app/libraryreader.h"

#include "app/folderworker.h"
#include "app/libraryaccess.h"
#include "rules/libraryrules.h"

#include <QDeadlineTimer>
#include <QList>
#include <QTimer>

#include <mutex>

namespace pastewren {

struct LibraryReader::Request {
    quint64 id = 0;
    Kind kind = Kind::List;
    QString name;
    QDeadlineTimer deadline;
    bool expired = false; // answered as not answering already
};

struct LibraryReader::FolderState {
    FolderWorker worker;
    std::optional<Request> inFlight;
    QList<Request> waiting;
    bool answering = true;
    QTimer patience;
};

struct LibraryReader::Answer {
    quint64 id = 0;
    Kind kind = Kind::List;
    LibraryLocation location;
    QStringList names;
    std::optional<QString> text;
    bool exists = false;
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

quint64 LibraryReader::Read(Folder folder, const QString& displayName)
{
    return Ask(folder, Kind::Read, displayName);
}

quint64 LibraryReader::Ensure(Folder folder)
{
    return Ask(folder, Kind::Ensure);
}

quint64 LibraryReader::CheckHelpFile()
{
    return Ask(Folder::Program, Kind::CheckHelpFile);
}

bool LibraryReader::IsAnswering(Folder folder) const
{
    return State(folder).answering;
}

bool LibraryReader::IsIdle() const
{
    for (const auto& state : m_folders) {
        if (state->inFlight || !state->waiting.isEmpty())
            return false;
    }
    return true;
}

quint64 LibraryReader::Ask(Folder folder, Kind kind, const QString& name)
{
    FolderState& state = State(folder);
    const quint64 id = ++m_lastRequest;
    // A listing still waiting answers this request too; any other request replaces the one of
    // its kind that is still waiting, whose asker has moved on.
    for (qsizetype i = 0; i < state.waiting.size(); ++i) {
        if (state.waiting[i].kind != kind)
            continue;
        if (kind == Kind::List || kind == Kind::Locate)
            return state.waiting[i].id;
        state.waiting.removeAt(i);
        break;
    }
    state.waiting.append({id, kind, name, QDeadlineTimer(m_patience), false});
    Dispatch(folder);
    ArmTimer(folder);
    return id;
}

void LibraryReader::Dispatch(Folder folder)
{
    FolderState& state = State(folder);
    if (state.inFlight || state.waiting.isEmpty())
        return;
    if (folder != Folder::Program && !m_location)
        return; // asked again once the library is located
    state.inFlight = state.waiting.takeFirst();
    const Request& request = *state.inFlight;
    state.worker.Run([access = m_access, mailbox = m_mailbox, folder, id = request.id,
                      kind = request.kind, name = request.name, path = FolderPath(folder),
                      programFolder = m_location ? m_location->programFolder : QString()] {
        Answer answer;
        answer.id = id;
        answer.kind = kind;
        switch (kind) {
        case Kind::Locate:
            answer.location = access->Locate();
            break;
        case Kind::List:
            answer.names = access->List(path);
            break;
        case Kind::Read:
            answer.text = access->Read(path, name);
            break;
        case Kind::Ensure:
            access->Ensure(path);
            break;
        case Kind::CheckHelpFile:
            answer.exists = access->FileExists(HelpFilePath(programFolder));
            break;
        }
        mailbox->Post(folder, std::move(answer));
    });
}

void LibraryReader::Receive(Folder folder, const Answer& answer)
{
    FolderState& state = State(folder);
    if (!state.inFlight || state.inFlight->id != answer.id)
        return;
    const bool late = state.inFlight->expired;
    state.inFlight.reset();
    SetAnswering(folder, true);
    ArmTimer(folder);

    switch (answer.kind) {
    case Kind::Locate:
        m_location = answer.location;
        emit located();
        Dispatch(Folder::Templates);
        Dispatch(Folder::Snippets);
        break;
    case Kind::List:
        // A late listing still brings the list up to date: it changes nothing but the list.
        emit listed(folder, answer.names);
        break;
    case Kind::Read:
        if (!late && answer.text)
            emit entryRead(answer.id, *answer.text);
        else if (!late)
            emit entryUnreadable(answer.id);
        break;
    case Kind::Ensure:
        if (!late)
            emit ensured(answer.id);
        break;
    case Kind::CheckHelpFile:
        if (!late)
            emit helpFileChecked(answer.id, answer.exists);
        break;
    }
    Dispatch(folder);
    ArmTimer(folder);
}

void LibraryReader::Expire(Folder folder)
{
    FolderState& state = State(folder);
    QList<quint64> timedOutRequests;
    bool silent = false;
    const auto expire = [&](Request& request) {
        if (request.expired || !request.deadline.hasExpired())
            return false;
        request.expired = true;
        silent = true;
        if (request.kind != Kind::List && request.kind != Kind::Locate)
            timedOutRequests.append(request.id);
        return true;
    };
    if (state.inFlight)
        expire(*state.inFlight);
    // A read that has waited its time behind a stuck job is answered now and never run; a
    // listing keeps waiting, to bring the list up to date once the folder answers.
    for (qsizetype i = 0; i < state.waiting.size();) {
        Request& request = state.waiting[i];
        if (expire(request) && request.kind != Kind::List && request.kind != Kind::Locate)
            state.waiting.removeAt(i);
        else
            ++i;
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
    if (state.inFlight)
        consider(*state.inFlight);
    for (const Request& request : std::as_const(state.waiting))
        consider(request);
    if (!first)
        state.patience.stop();
    else
        state.patience.start(std::max<qint64>(0, first->remainingTime()));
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
