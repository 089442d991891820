// Windows: the strip listens on a named pipe named after the user, the desktop session and the
// program folder, which only the user may open (an explicit security descriptor) and which
// turns away clients from other machines. The first instance of a pipe can be made only once
// (FILE_FLAG_FIRST_PIPE_INSTANCE): that is what tells a second program that a strip listens.
// A pipe goes with the process that made it, so no strip that was killed leaves one behind.
#include "platform/pickchannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>
#include <QWinEventNotifier>

#include <algorithm>
#include <memory>
#include <vector>

#include <windows.h>

#include <sddl.h>

namespace pastewren {

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

QString SystemError(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length ? QString::fromWCharArray(text, int(length)).trimmed()
                          : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    return said;
}

// The user this process runs as, as a security identifier.
std::vector<BYTE> TokenUserOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const Handle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID SidOf(std::vector<BYTE>& tokenUser)
{
    return reinterpret_cast<TOKEN_USER*>(tokenUser.data())->User.Sid;
}

QString SidText(PSID sid)
{
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return {};
    const QString said = QString::fromWCharArray(text);
    LocalFree(text);
    return said;
}

// The pipe of this user, in this desktop session, for the program folder: the folder's name is
// folded to one case, as Windows' file names are.
std::wstring PipeName(const QString& programFolder, const QString& userSid)
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    const QString name = QStringLiteral("\\\\.\\pipe\\pastewren-pick-%1-%2-%3")
                             .arg(userSid)
                             .arg(session)
                             .arg(QString::fromLatin1(pickmessage::ChannelName(
                                 QDir::toNativeSeparators(programFolder).toCaseFolded())));
    return name.toStdWString();
}

// What names the pipe and guards it: made once for each program.
struct PipeIdentity {
    std::vector<BYTE> user;
    std::wstring name;
    // Full access for this user alone, protected from the folder's inherited rights.
    PSECURITY_DESCRIPTOR descriptor = nullptr;

    PipeIdentity() = default;
    PipeIdentity(const PipeIdentity&) = delete;
    PipeIdentity& operator=(const PipeIdentity&) = delete;
    ~PipeIdentity()
    {
        if (descriptor)
            LocalFree(descriptor);
    }

    bool Make(const QString& programFolder, QString* problem)
    {
        if (programFolder.isEmpty()) {
            *problem = QStringLiteral("the program's own folder cannot be found");
            return false;
        }
        user = TokenUserOf(GetCurrentProcess());
        const QString sid = user.empty() ? QString() : SidText(SidOf(user));
        if (sid.isEmpty()) {
            *problem = QStringLiteral("this user cannot be told: %1").arg(SystemError(GetLastError()));
            return false;
        }
        name = PipeName(programFolder, sid);
        const std::wstring rules = (QStringLiteral("D:P(A;;GA;;;%1)").arg(sid)).toStdWString();
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1,
                                                                  &descriptor, nullptr)) {
            *problem = QStringLiteral("cannot guard the channel: %1").arg(SystemError(GetLastError()));
            return false;
        }
        return true;
    }
};

HANDLE NewInstance(PipeIdentity& identity, bool first)
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, identity.descriptor, FALSE};
    return CreateNamedPipeW(
        identity.name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, pickmessage::kLongestRequest, pickmessage::kLongestRequest, 0,
        &attributes);
}

} // namespace

// ---- The strip's end ----------------------------------------------------------------------

// One instance of the pipe: waiting for a client, reading its request, or, once answered,
// waiting for it to close its end (the answer would be lost if the strip closed first).
struct PickPipeInstance {
    enum class State { Listening, Reading, Answered };

    Handle pipe;
    Handle event;
    OVERLAPPED overlapped{};
    std::unique_ptr<QWinEventNotifier> notifier;
    State state = State::Listening;
    char buffer[pickmessage::kLongestRequest];
    QByteArray received;
    QDeadlineTimer deadline;

    ~PickPipeInstance()
    {
        if (pipe) {
            CancelIoEx(pipe.get(), &overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(pipe.get(), &overlapped, &ignored, TRUE);
        }
        // Dropped from its own notifier's handler, maybe: the notifier goes once that returns.
        if (notifier) {
            notifier->setEnabled(false);
            notifier.release()->deleteLater();
        }
    }
};

struct PickListener::Native {
    using Instance = PickPipeInstance;

    PickListener* owner = nullptr;
    PipeIdentity identity;
    Handle first; // made when the channel was claimed, before the toolkit
    std::vector<std::unique_ptr<Instance>> instances; // oldest client first
    QTimer expiry; // runs only while clients are connected

    void Listen(Instance& instance);
    void Read(Instance& instance);
    void Advance(Instance& instance);
    void Recycle(Instance& instance);
    void EnsureListener();
    void DropExpired();
};

PickListener::PickListener(std::unique_ptr<Native> native) : m_native(std::move(native))
{
    m_native->owner = this;
}

PickListener::~PickListener() = default;

PickListener::Claim PickListener::ClaimChannel(const QString& programFolder,
                                               std::unique_ptr<PickListener>* listener,
                                               QString* problem)
{
    auto native = std::make_unique<Native>();
    if (!native->identity.Make(programFolder, problem))
        return Claim::Unavailable;
    native->first.reset(NewInstance(native->identity, true));
    if (native->first.get() == INVALID_HANDLE_VALUE) {
        native->first.release();
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY)
            return Claim::AnotherListens;
        *problem = QStringLiteral("cannot listen: %1").arg(SystemError(error));
        return Claim::Unavailable;
    }
    listener->reset(new PickListener(std::move(native)));
    return Claim::Listening;
}

void PickListener::Native::Listen(Instance& instance)
{
    instance.state = Instance::State::Listening;
    instance.received.clear();
    ResetEvent(instance.event.get());
    if (ConnectNamedPipe(instance.pipe.get(), &instance.overlapped))
        SetEvent(instance.event.get());
    else if (GetLastError() == ERROR_PIPE_CONNECTED)
        SetEvent(instance.event.get()); // a client came between the making and the call
}

void PickListener::Native::Read(Instance& instance)
{
    ResetEvent(instance.event.get());
    if (!ReadFile(instance.pipe.get(), instance.buffer, sizeof instance.buffer, nullptr,
                  &instance.overlapped) &&
        GetLastError() != ERROR_IO_PENDING)
        SetEvent(instance.event.get()); // the failure is read by the handler
}

void PickListener::Native::Recycle(Instance& instance)
{
    // Whatever it was waiting for is over before the instance serves anew.
    DWORD ignored = 0;
    CancelIoEx(instance.pipe.get(), &instance.overlapped);
    GetOverlappedResult(instance.pipe.get(), &instance.overlapped, &ignored, TRUE);
    DisconnectNamedPipe(instance.pipe.get());
    Listen(instance);
    // One instance listening is enough: the others go.
    const auto listening = std::count_if(instances.begin(), instances.end(), [](const auto& one) {
        return one->state == Instance::State::Listening;
    });
    if (listening > 1) {
        instances.erase(std::find_if(instances.begin(), instances.end(),
                                     [&instance](const auto& one) { return one.get() == &instance; }));
    }
    if (std::none_of(instances.begin(), instances.end(),
                     [](const auto& one) { return one->state != Instance::State::Listening; }))
        expiry.stop();
}

void PickListener::Native::EnsureListener()
{
    if (std::any_of(instances.begin(), instances.end(),
                    [](const auto& one) { return one->state == Instance::State::Listening; }))
        return;
    // The oldest client has had the longest to send its request: it makes room.
    if (instances.size() > std::size_t(kMostWaitingClients)) {
        Recycle(*instances.front());
        return;
    }
    auto instance = std::make_unique<Instance>();
    instance->pipe.reset(NewInstance(identity, false));
    if (instance->pipe.get() == INVALID_HANDLE_VALUE) {
        instance->pipe.release();
        return; // the next client waits for an instance to come free
    }
    instance->event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    instance->overlapped.hEvent = instance->event.get();
    Instance* made = instance.get();
    instance->notifier = std::make_unique<QWinEventNotifier>(made->event.get());
    QObject::connect(instance->notifier.get(), &QWinEventNotifier::activated, owner,
                     [this, made] { Advance(*made); });
    instances.push_back(std::move(instance));
    Listen(*made);
}

void PickListener::Native::Advance(Instance& instance)
{
    DWORD got = 0;
    const bool done = GetOverlappedResult(instance.pipe.get(), &instance.overlapped, &got, FALSE);
    if (!done && GetLastError() == ERROR_IO_INCOMPLETE)
        return;
    switch (instance.state) {
    case Instance::State::Listening:
        if (!done) {
            Recycle(instance);
            return;
        }
        instance.state = Instance::State::Reading;
        instance.deadline = QDeadlineTimer(kClientTimeoutMs);
        // The instances stay in the order their clients came: the oldest first.
        std::rotate(
            std::find_if(instances.begin(), instances.end(),
                         [&instance](const auto& one) { return one.get() == &instance; }),
            std::find_if(instances.begin(), instances.end(),
                         [&instance](const auto& one) { return one.get() == &instance; }) + 1,
            instances.end());
        if (!expiry.isActive())
            expiry.start(kClientTimeoutMs + 1);
        EnsureListener();
        Read(instance);
        return;
    case Instance::State::Reading: {
        if (!done || got == 0) {
            Recycle(instance); // gone, or failed, before a whole request
            return;
        }
        instance.received.append(instance.buffer, qsizetype(got));
        PickTarget target = PickTarget::Templates;
        switch (pickmessage::Decode(instance.received, &target)) {
        case pickmessage::Reading::Incomplete:
            Read(instance);
            return;
        case pickmessage::Reading::Garbage:
            Recycle(instance);
            return;
        case pickmessage::Reading::Complete:
            break;
        }
        // The answer fits in the pipe's buffer: writing it does not wait for the client.
        DWORD written = 0;
        OVERLAPPED writing{};
        Handle wrote(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        writing.hEvent = wrote.get();
        if (!WriteFile(instance.pipe.get(), pickmessage::kTaken, pickmessage::kTakenLength,
                       nullptr, &writing) &&
            GetLastError() == ERROR_IO_PENDING)
            CancelIoEx(instance.pipe.get(), &writing);
        GetOverlappedResult(instance.pipe.get(), &writing, &written, TRUE);
        // Passed on after the handler that read it has returned: what the request opens may
        // run an event loop of its own.
        QMetaObject::invokeMethod(
            owner, [owner = owner, target] { emit owner->requested(target); },
            Qt::QueuedConnection);
        instance.state = Instance::State::Answered;
        Read(instance); // ends when the client has read the answer and closed its end
        return;
    }
    case Instance::State::Answered:
        Recycle(instance);
        return;
    }
}

void PickListener::Native::DropExpired()
{
    for (const auto& instance : instances) {
        if (instance->state != Instance::State::Listening && instance->deadline.hasExpired()) {
            Recycle(*instance);
            DropExpired(); // the list has changed
            return;
        }
    }
    qint64 next = -1;
    for (const auto& instance : instances) {
        if (instance->state != Instance::State::Listening)
            next = next < 0 ? instance->deadline.remainingTime()
                            : std::min(next, instance->deadline.remainingTime());
    }
    if (next >= 0)
        expiry.start(int(next) + 1);
}

void PickListener::Watch()
{
    Native& native = *m_native;
    if (!native.first)
        return;
    native.expiry.setSingleShot(true);
    connect(&native.expiry, &QTimer::timeout, this, [&native] { native.DropExpired(); });
    auto instance = std::make_unique<Native::Instance>();
    instance->pipe = std::move(native.first);
    instance->event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    instance->overlapped.hEvent = instance->event.get();
    Native::Instance* made = instance.get();
    instance->notifier = std::make_unique<QWinEventNotifier>(made->event.get());
    connect(instance->notifier.get(), &QWinEventNotifier::activated, this,
            [&native, made] { native.Advance(*made); });
    native.instances.push_back(std::move(instance));
    native.Listen(*made);
}

// ---- The asking end -----------------------------------------------------------------------

namespace {

// Waits for an overlapped operation until the deadline; cancels it then.
bool Finish(HANDLE pipe, OVERLAPPED& operation, DWORD* done, const QDeadlineTimer& deadline)
{
    if (WaitForSingleObject(operation.hEvent, DWORD(std::max<qint64>(
                                                   0, deadline.remainingTime()))) != WAIT_OBJECT_0)
        CancelIoEx(pipe, &operation);
    return GetOverlappedResult(pipe, &operation, done, TRUE);
}

} // namespace

PickDelivery DeliverPickRequest(const QString& programFolder, PickTarget target, int timeoutMs,
                                QString* problem)
{
    PipeIdentity identity;
    if (!identity.Make(programFolder, problem))
        return PickDelivery::Failed;
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray message = pickmessage::Encode(target);
    for (;;) {
        // Identification only: a program posing as the strip could not act as this user.
        Handle pipe(CreateFileW(identity.name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT |
                                    SECURITY_IDENTIFICATION,
                                nullptr));
        if (pipe.get() == INVALID_HANDLE_VALUE) {
            pipe.release();
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND)
                return PickDelivery::NoStrip;
            if (error != ERROR_PIPE_BUSY) {
                *problem = QStringLiteral("cannot reach the strip: %1").arg(SystemError(error));
                return PickDelivery::Failed;
            }
            // Every instance has a client: one comes free in a moment.
            if (deadline.hasExpired())
                break;
            WaitNamedPipeW(identity.name.c_str(),
                           DWORD(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
            continue;
        }
        // The strip must run as this user; it may then take the foreground, which the
        // program started by the user's key holds, for the list.
        ULONG server = 0;
        Handle process(GetNamedPipeServerProcessId(pipe.get(), &server)
                           ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server)
                           : nullptr);
        std::vector<BYTE> serverUser = process ? TokenUserOf(process.get()) : std::vector<BYTE>();
        if (serverUser.empty() || !EqualSid(SidOf(serverUser), SidOf(identity.user))) {
            *problem = QStringLiteral("the channel belongs to another user");
            return PickDelivery::Failed;
        }
        AllowSetForegroundWindow(server);

        Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        OVERLAPPED operation{};
        operation.hEvent = event.get();
        DWORD done = 0;
        if (!WriteFile(pipe.get(), message.constData(), DWORD(message.size()), nullptr,
                       &operation) &&
            GetLastError() != ERROR_IO_PENDING) {
            if (deadline.hasExpired())
                break;
            continue;
        }
        if (!Finish(pipe.get(), operation, &done, deadline) || done != DWORD(message.size())) {
            if (deadline.hasExpired())
                break;
            continue;
        }
        QByteArray answer;
        while (answer.size() < pickmessage::kTakenLength) {
            char buffer[pickmessage::kTakenLength];
            operation = {};
            operation.hEvent = event.get();
            ResetEvent(event.get());
            if (!ReadFile(pipe.get(), buffer, DWORD(sizeof buffer), nullptr, &operation) &&
                GetLastError() != ERROR_IO_PENDING)
                break;
            if (!Finish(pipe.get(), operation, &done, deadline) || done == 0)
                break;
            answer.append(buffer, qsizetype(done));
        }
        if (answer == pickmessage::kTaken)
            return PickDelivery::Taken;
        if (deadline.hasExpired())
            break;
    }
    *problem = QStringLiteral("the running strip did not answer");
    return PickDelivery::Failed;
}

QString ThisProgramFolder()
{
    std::vector<wchar_t> file(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
        if (length == 0)
            return {};
        if (length < file.size())
            break;
        file.resize(file.size() * 2);
    }
    // The long form of every name in it, as the folder may be reached by its short one too.
    std::vector<wchar_t> longFile(file.size());
    for (;;) {
        const DWORD length = GetLongPathNameW(file.data(), longFile.data(), DWORD(longFile.size()));
        if (length == 0) {
            longFile = file;
            break;
        }
        if (length < longFile.size())
            break;
        longFile.resize(length + 1);
    }
    const QString path = QDir::fromNativeSeparators(QString::fromWCharArray(longFile.data()));
    return path.left(path.lastIndexOf(u'/'));
}

} // namespace pastewren
