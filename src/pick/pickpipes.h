#pragma once

// Windows: what both ends of the pick channel know of its named pipe (pickpipes_win.cpp).

#include <memory>
#include <string>
#include <vector>

namespace pastewren::pickpipes {

// A handle (a HANDLE) closed when it goes out of scope, unless released.
struct HandleCloser {
    void operator()(void* handle) const;
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The pipe of this user, in this desktop session, for a program folder, and the security
// descriptor that lets this user alone open it.
class PipeIdentity {
public:
    PipeIdentity() = default;
    PipeIdentity(const PipeIdentity&) = delete;
    PipeIdentity& operator=(const PipeIdentity&) = delete;
    ~PipeIdentity();

    // False, with the problem told, when the user or the folder cannot be told.
    bool Make(const std::string& programFolder, std::string* problem);

    // A new instance of the pipe (a HANDLE), or INVALID_HANDLE_VALUE with the system's error.
    // Only the first can be made with `first`: it fails when a strip has made it already.
    void* NewInstance(bool first);

    const std::wstring& Name() const { return m_name; }
    // Whether a process (a HANDLE it may be asked about) runs as this user.
    bool IsUsersProcess(void* process);

private:
    std::vector<unsigned char> m_user; // the user's security identifier (TOKEN_USER)
    std::wstring m_name;
    void* m_descriptor = nullptr;
};

// The system's words for an error, in UTF-8.
std::string SystemError(unsigned long error);

} // namespace pastewren::pickpipes
