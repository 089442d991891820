// Windows: the strip listens on a named pipe named after the user, the desktop session and the
// program folder, which only the user may open (an explicit security descriptor) and which
// turns away clients from other machines. The first instance of a pipe can be made only once
// (FILE_FLAG_FIRST_PIPE_INSTANCE): that is what tells a second program that a strip listens.
// A pipe goes with the process that made it, so no strip that was killed leaves one behind.
#include "pick/pickclient.h"
#include "pick/pickpipes.h"

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <memory>
#include <utility>

#include <windows.h>

#include <sddl.h>

namespace pastewren {

namespace {

using Clock = std::chrono::steady_clock;

struct HandleCloser {
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(std::size_t(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

// The user a process runs as (TOKEN_USER).
std::vector<unsigned char> TokenUserOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const Handle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID SidOf(std::vector<unsigned char>& tokenUser)
{
    return reinterpret_cast<TOKEN_USER*>(tokenUser.data())->User.Sid;
}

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

namespace pickpipes {

std::string SystemError(unsigned long error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring said = length ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!said.empty() && std::iswspace(said.back()))
        said.pop_back();
    return said.empty() ? "error " + std::to_string(error) : Utf8(said);
}

PipeIdentity::~PipeIdentity()
{
    if (m_descriptor)
        LocalFree(m_descriptor);
}

bool PipeIdentity::Make(const std::string& programFolder, std::string* problem)
{
    if (programFolder.empty()) {
        *problem = "the program's own folder cannot be found";
        return false;
    }
    m_user = TokenUserOf(GetCurrentProcess());
    wchar_t* sid = nullptr;
    if (m_user.empty() || !ConvertSidToStringSidW(SidOf(m_user), &sid)) {
        *problem = "this user cannot be told: " + SystemError(GetLastError());
        return false;
    }
    const std::wstring user = sid;
    LocalFree(sid);
    // Windows' file names are the same in any case: the folder is named in one.
    std::wstring folder = Wide(programFolder);
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    CharLowerBuffW(folder.data(), DWORD(folder.size()));
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    m_name = L"\\\\.\\pipe\\pastewren-pick-" + user + L"-" + std::to_wstring(session) + L"-" +
             Wide(pickmessage::ChannelName(Utf8(folder)));
    // Full access for this user alone, none inherited from anywhere.
    const std::wstring rules = L"D:P(A;;GA;;;" + user + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1,
                                                              &m_descriptor, nullptr)) {
        *problem = "cannot guard the channel: " + SystemError(GetLastError());
        return false;
    }
    return true;
}

void* PipeIdentity::NewInstance(bool first)
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, m_descriptor, FALSE};
    return CreateNamedPipeW(
        m_name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, DWORD(pickmessage::kLongestRequest),
        DWORD(pickmessage::kLongestRequest), 0, &attributes);
}

} // namespace pickpipes

ClaimedPickChannel::ClaimedPickChannel(ClaimedPickChannel&& other) noexcept
    : firstInstance(std::exchange(other.firstInstance, nullptr)),
      programFolder(std::move(other.programFolder))
{
}

ClaimedPickChannel& ClaimedPickChannel::operator=(ClaimedPickChannel&& other) noexcept
{
    std::swap(firstInstance, other.firstInstance);
    std::swap(programFolder, other.programFolder);
    return *this;
}

ClaimedPickChannel::~ClaimedPickChannel()
{
    if (firstInstance)
        CloseHandle(firstInstance);
}

bool ClaimedPickChannel::Held() const
{
    return firstInstance != nullptr;
}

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
    ClaimedPickChannel made;
    made.firstInstance = first;
    made.programFolder = programFolder;
    *claimed = std::move(made);
    return PickClaim::Listening;
}

PickDelivery DeliverPickRequest(const std::string& programFolder, PickTarget target, int timeoutMs,
                                std::string* problem)
{
    pickpipes::PipeIdentity identity;
    if (!identity.Make(programFolder, problem))
        return PickDelivery::Failed;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string_view message = pickmessage::Encode(target);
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
        std::vector<unsigned char> serverUser =
            process ? TokenUserOf(process.get()) : std::vector<unsigned char>();
        if (serverUser.empty() || !EqualSid(SidOf(serverUser), SidOf(identity.User()))) {
            *problem = "the channel belongs to another user";
            return PickDelivery::Failed;
        }
        AllowSetForegroundWindow(server);

        Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        OVERLAPPED operation{};
        operation.hEvent = event.get();
        DWORD done = 0;
        if ((!WriteFile(pipe.get(), message.data(), DWORD(message.size()), nullptr, &operation) &&
             GetLastError() != ERROR_IO_PENDING) ||
            !Finish(pipe.get(), operation, &done, deadline) || done != DWORD(message.size())) {
            if (Clock::now() >= deadline)
                break;
            continue;
        }
        std::string answer;
        while (answer.size() < pickmessage::kTaken.size()) {
            char buffer[pickmessage::kTaken.size()];
            operation = {};
            operation.hEvent = event.get();
            ResetEvent(event.get());
            if ((!ReadFile(pipe.get(), buffer, DWORD(sizeof buffer), nullptr, &operation) &&
                 GetLastError() != ERROR_IO_PENDING) ||
                !Finish(pipe.get(), operation, &done, deadline) || done == 0)
                break;
            answer.append(buffer, done);
        }
        if (answer == pickmessage::kTaken)
            return PickDelivery::Taken;
        if (Clock::now() >= deadline)
            break;
    }
    *problem = "the running strip did not answer";
    return PickDelivery::Failed;
}

} // namespace pastewren
