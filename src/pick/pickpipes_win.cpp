// Windows: the pick channel's named pipe, as both its ends name, make and guard it.
#include "pick/pickpipes.h"

#include "pick/pickmessage.h"
#include "system/widetext_win.h"

#include <algorithm>
#include <cwctype>

#include <windows.h>

#include <sddl.h>

namespace pastewren::pickpipes {

namespace {

using windows::Utf8;
using windows::Wide;

// The user a process runs as (TOKEN_USER).
std::vector<unsigned char> TokenUserOf(HANDLE process)
{
    // OpenProcessToken needs TOKEN_QUERY alone, since the token is only read; a process handle
    // that cannot be queried gives an empty vector, which every caller takes as "user unknown".
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    // Owned by a Handle from here on, so the token is closed on each of the returns below.
    const Handle owned(token);
    DWORD size = 0;
    // This first call is expected to fail: with no buffer it only reports in `size` how many bytes
    // TOKEN_USER needs, the SID being stored just after the structure.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    // A size still zero means even the size query failed, so an empty vector, not a zero-length
    // one that merely looks valid, is returned.
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID SidOf(std::vector<unsigned char>& tokenUser)
{
    // The SID points into the vector's own bytes: the vector must be non-empty and must outlive,
    // unchanged, every use of the pointer.
    return reinterpret_cast<TOKEN_USER*>(tokenUser.data())->User.Sid;
}

} // namespace

void HandleCloser::operator()(void* handle) const
{
    // Both null and INVALID_HANDLE_VALUE stand for no handle here, so a failed CreateNamedPipeW
    // result can be held in a Handle without a bad close.
    if (handle && handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}

std::string SystemError(unsigned long error)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the pointer passed, hence the cast of &text; LocalFree below releases it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring said = length ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    // System messages end in a line break, trimmed here; a code with no message, such as an
    // unknown one, gives "error 5"-style text instead.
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
    // Slashes and case are made one, so "C:/Apps/Pastewren" and "c:\apps\pastewren" give one
    // ChannelName and both ends meet on one pipe.
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    CharLowerBuffW(folder.data(), DWORD(folder.size()));
    DWORD session = 0;
    // The user's SID and the session id in the name keep strips of different users, or of one user
    // in two sessions, on different pipes.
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
    // bInheritHandle is FALSE, so programs started from the strip do not receive the pipe handle.
    SECURITY_ATTRIBUTES attributes{sizeof attributes, m_descriptor, FALSE};
    // With FILE_FLAG_FIRST_PIPE_INSTANCE creation fails when the name exists, which is how a
    // second strip learns one already runs; remote clients are refused, and the buffers fit the
    // longest request or outcome.
    return CreateNamedPipeW(
        m_name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES,
        DWORD(std::max(pickmessage::kLongestRequest, pickmessage::kLongestOutcome)),
        DWORD(pickmessage::kLongestRequest), 0, &attributes);
}

bool PipeIdentity::IsUsersProcess(void* process)
{
    // A null process handle, or a user this identity never learned, gives false rather than a
    // match.
    std::vector<unsigned char> user = process ? TokenUserOf(process) : std::vector<unsigned char>();
    return !user.empty() && !m_user.empty() && EqualSid(SidOf(user), SidOf(m_user));
}

} // namespace pastewren::pickpipes
