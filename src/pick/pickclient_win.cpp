// Windows: the strip listens on a named pipe named after the user, the desktop session and the
// program folder, which only the user may open (an explicit security descriptor) and which
// turns away clients from other machines. The first instance of a pipe can be made only once
// (FILE_FLAG_FIRST_PIPE_INSTANCE): that is what tells a second program that a strip listens.
// A pipe goes with the process that made it, so no strip that was killed leaves one behind.
#include "pick/pickclient.h"
#include "pick/pickpipes.h"

#include <algorithm>
#include <chrono>

#include <windows.h>

namespace pastewren {

namespace {

using Clock = std::chrono::steady_clock;
using pickpipes::Handle;

// Waits for an overlapped operation until the deadline, and cancels it then.
bool Finish(HANDLE pipe, OVERLAPPED& operation, DWORD* done, Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (WaitForSingleObject(operation.hEvent, DWORD(std::max<long long>(0, left.count()))) !=
        WAIT_OBJECT_0)
        CancelIoEx(pipe, &operation);
    return GetOverlappedResult(pipe, &operation, done, TRUE);
}

} // namespace

PickClaim ClaimPickChannel(const std::string& programFolder, ClaimedPickChannel* claimed,
                           std::string* problem)
{
    pickpipes::PipeIdentity identity;
    if (!identity.Make(programFolder, problem))
        return PickClaim::Unavailable;
    const HANDLE first = identity.NewInstance(true);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY)
            return PickClaim::AnotherListens;
        *problem = "cannot listen: " + pickpipes::SystemError(error);
        return PickClaim::Unavailable;
    }
    *claimed = ClaimedPickChannel(
        PastewrenPickChannel{reinterpret_cast<intptr_t>(first), -1, programFolder.c_str()});
    return PickClaim::Listening;
}

namespace {

// Sends a request, to open (an empty name) or to copy, and reads the answers.
PickDelivery Deliver(const std::string& programFolder, PickTarget target, std::string_view copyName,
                     bool paste, int timeoutMs, std::string* problem,
                     pickmessage::CopyOutcome* outcome)
{
    pickpipes::PipeIdentity identity;
    if (!identity.Make(programFolder, problem))
        return PickDelivery::Failed;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // For identification only: a program posing as the strip could not act as this user.
        Handle pipe(CreateFileW(
            identity.Name().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe.get() == INVALID_HANDLE_VALUE) {
            pipe.release();
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND)
                return PickDelivery::NoStrip;
            if (error != ERROR_PIPE_BUSY) {
                *problem = "cannot reach the strip: " + pickpipes::SystemError(error);
                return PickDelivery::Failed;
            }
            // Every instance has a client: one comes free in a moment.
            if (Clock::now() >= deadline)
                break;
            WaitNamedPipeW(identity.Name().c_str(), 100);
            continue;
        }
        // The strip must run as this user; it may then take the foreground, which the
        // program started by the user's key holds, for the list.
        ULONG server = 0;
        Handle process(GetNamedPipeServerProcessId(pipe.get(), &server)
                           ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server)
                           : nullptr);
        if (!identity.IsUsersProcess(process.get())) {
            *problem = "the channel belongs to another user";
            return PickDelivery::Failed;
        }
        AllowSetForegroundWindow(server);

        Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        OVERLAPPED operation{};
        operation.hEvent = event.get();
        DWORD done = 0;
        const std::string message =
            copyName.empty()
                ? pickmessage::Encode(target, pickmessage::SentNow(), paste)
                : pickmessage::EncodeCopy(target, pickmessage::SentNow(), copyName, paste);
        if ((!WriteFile(pipe.get(), message.data(), DWORD(message.size()), nullptr, &operation) &&
             GetLastError() != ERROR_IO_PENDING) ||
            !Finish(pipe.get(), operation, &done, deadline) || done != DWORD(message.size())) {
            if (Clock::now() >= deadline)
                break;
            continue;
        }
        const Clock::time_point answerBy = std::min(
            deadline, Clock::now() + std::chrono::milliseconds(pickmessage::kAnswerWaitMs));
        bool waitedOut = false;
        Clock::time_point readBy = answerBy;
        const auto readSome = [&](char* buffer, std::size_t room) {
            operation = {};
            operation.hEvent = event.get();
            ResetEvent(event.get());
            if (!ReadFile(pipe.get(), buffer, DWORD(room), nullptr, &operation) &&
                GetLastError() != ERROR_IO_PENDING)
                return -1LL;
            if (!Finish(pipe.get(), operation, &done, readBy)) {
                waitedOut = GetLastError() == ERROR_OPERATION_ABORTED;
                return -1LL;
            }
            return static_cast<long long>(done);
        };
        const pickmessage::Answer answer = pickmessage::ReadAnswer(readSome);
        if (const auto said = Delivered(answer, waitedOut, problem)) {
            if (*said != PickDelivery::Taken || copyName.empty())
                return *said;
            // Taken: the strip reads the library and copies, then says how it went.
            readBy = Clock::now() + std::chrono::milliseconds(kCopyOutcomeWaitMs);
            waitedOut = false;
            const auto copied = pickmessage::ReadOutcome(readSome);
            return CopyDelivered(copied, waitedOut, outcome, problem);
        }
        if (Clock::now() >= deadline)
            break;
    }
    *problem = "the running strip did not answer";
    return PickDelivery::Failed;
}

} // namespace

PickDelivery DeliverPickRequest(const std::string& programFolder, PickTarget target, int timeoutMs,
                                std::string* problem, bool paste)
{
    return Deliver(programFolder, target, {}, paste, timeoutMs, problem, nullptr);
}

PickDelivery DeliverCopyRequest(const std::string& programFolder, PickTarget target,
                                std::string_view name, int timeoutMs, std::string* problem,
                                pickmessage::CopyOutcome* outcome, bool paste)
{
    return Deliver(programFolder, target, name, paste, timeoutMs, problem, outcome);
}

} // namespace pastewren
