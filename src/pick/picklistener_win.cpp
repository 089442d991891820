// Windows: the strip's end of the pick channel, the named pipe whose first instance was made
// before the strip started (pickclient_win.cpp), with an instance more for each client, watched
// on the window's thread. Clients are bounded: each is read for a short while, and the oldest
// makes room for a new one when too many wait.
#include "pick/picklistener.h"
#include "pick/pickpipes.h"
#include "pick/waitingclients.h"

#include <QWinEventNotifier>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

namespace pastewren {

using pickpipes::Handle;

// ---- The strip's end ----------------------------------------------------------------------

// A client whose copy request was taken: its own instance of the pipe, no longer served by the
// listener, until the outcome is written. The client holds its end open until it has read it, so
// closing this end then loses nothing (only disconnecting would).
struct PickReply::Native {
    Handle pipe;
};

PickReply::PickReply(std::unique_ptr<Native> native, QObject* parent)
    : QObject(parent), m_native(std::move(native))
{
}

PickReply::~PickReply() = default;

bool PickReply::StillAsked() const
{
    if (!m_native->pipe)
        return false;
    DWORD waiting = 0;
    return PeekNamedPipe(m_native->pipe.get(), nullptr, 0, nullptr, &waiting, nullptr) != 0;
}

void PickReply::Answer(const pickmessage::CopyOutcome& outcome)
{
    if (!m_native->pipe)
        return;
    // The pipe's buffer holds the outcome whole: the write does not wait for the client.
    const std::string answer = pickmessage::EncodeOutcome(outcome);
    Handle wrote(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    OVERLAPPED writing{};
    writing.hEvent = wrote.get();
    DWORD written = 0;
    if (!WriteFile(m_native->pipe.get(), answer.data(), DWORD(answer.size()), nullptr, &writing) &&
        GetLastError() == ERROR_IO_PENDING)
        CancelIoEx(m_native->pipe.get(), &writing);
    GetOverlappedResult(m_native->pipe.get(), &writing, &written, TRUE);
    m_native->pipe.reset();
    deleteLater();
}

// One instance of the pipe: waiting for a client, reading its request, or, once answered,
// waiting for it to close its end (the answer would be lost if the strip closed first).
struct PickPipeInstance {
    enum class State { Listening, Reading, Answered };

    Handle pipe;
    Handle event;
    OVERLAPPED overlapped{};
    ClientNotifier<QWinEventNotifier> notifier;
    State state = State::Listening;
    char buffer[pickmessage::kLongestRequest];
    QByteArray received;

    ~PickPipeInstance()
    {
        if (pipe) {
            CancelIoEx(pipe.get(), &overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(pipe.get(), &overlapped, &ignored, TRUE);
        }
    }
};

struct PickListener::Native {
    using Instance = PickPipeInstance;

    PickListener* owner = nullptr;
    pickpipes::PipeIdentity identity; // for the pipe's further instances
    Handle first;                     // made when the channel was claimed, before the toolkit
    std::vector<std::unique_ptr<Instance>> instances;
    // The instances that serve a client, until they listen anew.
    WaitingClients<Instance*> waiting{kClientTimeoutMs, kMostWaitingClients,
                                      [this](Instance* instance) { Recycle(*instance); }};

    void Listen(Instance& instance);
    void Read(Instance& instance);
    void Advance(Instance& instance);
    void Recycle(Instance& instance);
    void EnsureListener();
};

PickListener::PickListener(ClaimedPickChannel channel) : m_native(std::make_unique<Native>())
{
    m_native->owner = this;
    std::string problem;
    if (m_native->identity.Make(channel.Name(), &problem))
        m_native->first.reset(reinterpret_cast<HANDLE>(channel.HandOver().listening));
}

PickListener::~PickListener() = default;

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
    waiting.Remove(&instance);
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
        instances.erase(
            std::find_if(instances.begin(), instances.end(),
                         [&instance](const auto& one) { return one.get() == &instance; }));
    }
}

void PickListener::Native::EnsureListener()
{
    if (std::any_of(instances.begin(), instances.end(),
                    [](const auto& one) { return one->state == Instance::State::Listening; }))
        return;
    auto instance = std::make_unique<Instance>();
    instance->pipe.reset(identity.NewInstance(false));
    if (instance->pipe.get() == INVALID_HANDLE_VALUE) {
        instance->pipe.release();
        return; // the next client waits for an instance to come free
    }
    instance->event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    instance->overlapped.hEvent = instance->event.get();
    Instance* made = instance.get();
    instance->notifier.reset(new QWinEventNotifier(made->event.get()));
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
        // When too many wait, the oldest client's instance makes room: it listens anew.
        waiting.Add(&instance);
        EnsureListener();
        Read(instance);
        return;
    case Instance::State::Reading: {
        if (!done || got == 0) {
            Recycle(instance); // gone, or failed, before a whole request
            return;
        }
        instance.received.append(instance.buffer, qsizetype(got));
        pickmessage::Request request;
        switch (pickmessage::Decode(
            std::string_view(instance.received.constData(), std::size_t(instance.received.size())),
            &request)) {
        case pickmessage::Reading::Incomplete:
            Read(instance);
            return;
        case pickmessage::Reading::Garbage:
            Recycle(instance);
            return;
        case pickmessage::Reading::Complete:
            break;
        }
        // Now or never: a request read too late is answered so, and one whose sender has
        // stopped waiting (the answer cannot be written) is dropped. The answer fits in the
        // pipe's buffer: writing it does not wait for the client.
        const bool late = pickmessage::TooLate(request, pickmessage::SentNow());
        const std::string_view answer = late ? pickmessage::kLate : pickmessage::kTaken;
        DWORD written = 0;
        OVERLAPPED writing{};
        Handle wrote(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        writing.hEvent = wrote.get();
        if (!WriteFile(instance.pipe.get(), answer.data(), DWORD(answer.size()), nullptr,
                       &writing) &&
            GetLastError() == ERROR_IO_PENDING)
            CancelIoEx(instance.pipe.get(), &writing);
        if (!GetOverlappedResult(instance.pipe.get(), &writing, &written, TRUE) ||
            written != DWORD(answer.size())) {
            Recycle(instance);
            return;
        }
        if (!late && !request.copyName.empty()) {
            // The client's instance goes with the reply, which answers once the copy is done;
            // a new instance takes its place here.
            auto native = std::make_unique<PickReply::Native>();
            native->pipe = std::move(instance.pipe);
            auto* reply = new PickReply(std::move(native), owner);
            owner->PassOn(request, reply);
            const HANDLE fresh = identity.NewInstance(false);
            if (fresh != INVALID_HANDLE_VALUE) {
                instance.pipe.reset(fresh);
                Recycle(instance);
                return;
            }
            waiting.Remove(&instance);
            instances.erase(
                std::find_if(instances.begin(), instances.end(),
                             [&instance](const auto& one) { return one.get() == &instance; }));
            EnsureListener();
            return;
        }
        if (!late)
            owner->PassOn(request);
        // Disconnecting now would throw the answer away unread.
        instance.state = Instance::State::Answered;
        Read(instance); // ends when the client has read the answer and closed its end
        return;
    }
    case Instance::State::Answered:
        Recycle(instance);
        return;
    }
}

void PickListener::Watch()
{
    Native& native = *m_native;
    if (!native.first)
        return;
    auto instance = std::make_unique<Native::Instance>();
    instance->pipe = std::move(native.first);
    instance->event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    instance->overlapped.hEvent = instance->event.get();
    Native::Instance* made = instance.get();
    instance->notifier.reset(new QWinEventNotifier(made->event.get()));
    connect(instance->notifier.get(), &QWinEventNotifier::activated, this,
            [&native, made] { native.Advance(*made); });
    native.instances.push_back(std::move(instance));
    native.Listen(*made);
}

} // namespace pastewren
