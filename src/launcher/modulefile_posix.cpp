// POSIX: the module's file, looked at and read without waiting on it and without mapping it. A
// named pipe in its place would block an open() until something wrote to it, and a read of a
// device could wait for good; a file cut short and mapped raises SIGBUS where the mapping ends.
// So what is there is told by stat() before it is opened, opened without blocking, asked again
// through its descriptor (it may have been swapped meanwhile), and read with pread() alone.
#include "launcher/modulefile.h"

#include "launcher/modulecheck.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

// The program's own ELF header, which the linker places at the start of its first loaded
// segment: the kind of computer this build is for, in the ELF file's own terms, whatever the
// architecture.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace pastewren {

namespace {

constexpr const char* kCopyAgain = " (copy Pastewren's files again)";

modulecheck::Computer ThisComputer()
{
    return {__ehdr_start.e_ident[EI_CLASS], __ehdr_start.e_ident[EI_DATA], __ehdr_start.e_machine};
}

// What a file that is not a plain file is, in the user's words; empty for a plain file.
std::string NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    return "is not a plain file";
}

ModuleFileCheck CannotRead(int error)
{
    return {ModuleFault::CannotRead, std::string("cannot be read: ") + std::strerror(error)};
}

// The descriptor of an open file, closed however the check ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string_view ThisBuildStamp()
{
    return PASTEWREN_MODULE_STAMP;
}

ModuleFileCheck CheckModuleFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {ModuleFault::Missing,
                    "is missing (keep the files of Pastewren's folder together)"};
        return CannotRead(errno);
    }
    if (const std::string what = NotAFile(status.st_mode); !what.empty())
        return {ModuleFault::NotAFile, what + kCopyAgain};

    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return CannotRead(errno);
    if (::fstat(file.fd(), &status) != 0)
        return CannotRead(errno);
    if (const std::string what = NotAFile(status.st_mode); !what.empty())
        return {ModuleFault::NotAFile, what + kCopyAgain};

    // Why a read failed: the system's error, or 0 when the file ended early (it shrank since
    // it was asked its size).
    int readError = 0;
    const modulecheck::ReadAt read = [&](std::uint64_t offset, std::span<std::uint8_t> into) {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t got =
                ::pread(file.fd(), into.data() + done, into.size() - done, off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                readError = got < 0 ? errno : 0;
                return false;
            }
            done += std::size_t(got);
        }
        return true;
    };
    const modulecheck::Result result =
        modulecheck::Check(std::uint64_t(status.st_size), read, ThisComputer(), ThisBuildStamp());
    const std::string detail = result.detail.empty() ? std::string() : ": " + result.detail;
    switch (result.verdict) {
    case modulecheck::Verdict::Trusted:
        return {};
    case modulecheck::Verdict::Unreadable:
        if (readError != 0)
            return CannotRead(readError);
        return {ModuleFault::CutShort,
                "is cut short: it shrank while it was read" + std::string(kCopyAgain)};
    case modulecheck::Verdict::CutShort:
        return {ModuleFault::CutShort, "is cut short" + detail + kCopyAgain};
    case modulecheck::Verdict::NotModule:
        return {ModuleFault::NotModule, "is not a program module" + detail + kCopyAgain};
    case modulecheck::Verdict::OtherComputer:
        return {ModuleFault::OtherComputer, "is built for another kind of computer" + detail +
                                                " (copy the Pastewren made for this computer)"};
    case modulecheck::Verdict::OtherBuild:
        return {ModuleFault::OtherBuild, "is from another version or build of Pastewren" + detail +
                                             " (copy all of Pastewren's files from one version)"};
    }
    return {ModuleFault::NotModule, "is not a program module" + std::string(kCopyAgain)};
}

} // namespace pastewren
