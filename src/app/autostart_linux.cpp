#include "app/autostart_linux.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastewren {

namespace {

// More than any desktop entry holds: a file that is larger (or endless) is not one of ours.
constexpr qint64 kLargestEntry = 1024 * 1024;

QString AutostartFolder(const QString& configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("autostart"));
}

// The entry's text, read only from a regular file (or a link to one: dotfile managers make
// them). Opened without waiting, so that a FIFO or a device at its name cannot hold the worker.
std::optional<AutostartEntryReading> ReadEntryFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, kLargestEntry)), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got <= 0)
            break;
        filled += got;
    }
    ::close(fd);
    bytes.truncate(filled);
    return ReadAutostartEntry(QString::fromUtf8(bytes));
}

// What is at the entry's name when it is no file an entry can be written in place of; empty
// when there is nothing there, a file, or a link (which is replaced, never followed).
QString NotAnEntryFile(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode) ||
        S_ISLNK(status.st_mode))
        return QString();
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("XdgAutostart", "a folder is there, not a file");
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("XdgAutostart", "a named pipe is there, not a file");
    return QCoreApplication::translate("XdgAutostart", "a device is there, not a file");
}

// Whether the program a command names is there to be started: a name without a folder is
// looked up in PATH, as a launcher does. A relative path says too little to judge by, and
// counts as there.
bool ProgramExists(const QString& program)
{
    if (!program.contains(u'/'))
        return !QStandardPaths::findExecutable(program).isEmpty();
    return QDir::isRelativePath(program) || QFileInfo::exists(program);
}

AutostartFailure Failure(const QString& place, const QString& reason)
{
    return {QDir::toNativeSeparators(place), reason};
}

} // namespace

XdgAutostart::XdgAutostart(QString programPath, QString configHome, QStringList configDirs,
                           uint owner)
    : m_programPath(std::move(programPath)), m_userFolder(AutostartFolder(configHome)),
      m_owner(owner)
{
    for (const QString& folder : std::as_const(configDirs))
        m_systemFolders << AutostartFolder(folder);
}

XdgAutostart XdgAutostart::ForThisSession(const QString& programPath)
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isRelativePath(configHome))
        configHome = QDir::home().filePath(QStringLiteral(".config"));
    QStringList configDirs;
    for (const QString& folder :
         qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            configDirs << folder;
    }
    if (configDirs.isEmpty())
        configDirs << QStringLiteral("/etc/xdg");
    return XdgAutostart(programPath, configHome, configDirs);
}

uint XdgAutostart::OwnUser()
{
    return ::geteuid();
}

// A folder or file at this path that is another user's (left by a program run with sudo, say)
// is not the entry's to change: the user is told whose it is, and it stays as it is.
std::optional<AutostartFailure> XdgAutostart::NotTheOwners(const QString& path) const
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid == m_owner)
        return std::nullopt;
    return Failure(path, QCoreApplication::translate(
                             "XdgAutostart", "it belongs to another user (user ID %1), not to you")
                             .arg(status.st_uid));
}

QString XdgAutostart::Place() const
{
    return QDir::toNativeSeparators(QDir(m_userFolder).filePath(AutostartEntryName()));
}

std::optional<XdgAutostart::Entry> XdgAutostart::UserEntry() const
{
    const QString path = QDir(m_userFolder).filePath(AutostartEntryName());
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // An entry that cannot be read starts nothing, and still hides the system's.
    return Entry{path, ReadEntryFile(path).value_or(AutostartEntryReading{})};
}

bool XdgAutostart::SystemHasEntry() const
{
    for (const QString& folder : m_systemFolders) {
        if (QFileInfo::exists(QDir(folder).filePath(AutostartEntryName())))
            return true;
    }
    return false;
}

std::optional<XdgAutostart::Entry> XdgAutostart::Effective() const
{
    if (std::optional<Entry> user = UserEntry())
        return user;
    for (const QString& folder : m_systemFolders) {
        const QString path = QDir(folder).filePath(AutostartEntryName());
        if (QFileInfo::exists(path))
            return Entry{path, ReadEntryFile(path).value_or(AutostartEntryReading{})};
    }
    return std::nullopt;
}

bool XdgAutostart::IsThisCopy(const QString& program) const
{
    QString path = program;
    if (!program.contains(u'/'))
        path = QStandardPaths::findExecutable(program);
    else if (QDir::isRelativePath(program))
        return false; // relative to a folder no launcher promises
    if (path.isEmpty())
        return false;
    // Through links too: a link to this copy starts this copy.
    const QString self = QFileInfo(m_programPath).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (self.isEmpty() || target.isEmpty())
        return QDir::cleanPath(path) == QDir::cleanPath(m_programPath);
    return self == target;
}

bool XdgAutostart::IsOn()
{
    const std::optional<Entry> entry = Effective();
    return entry && entry->reading.enabled && IsThisCopy(entry->reading.program);
}

std::optional<AutostartFailure> XdgAutostart::WriteUserEntry(bool hidden) const
{
    const QString path = QDir(m_userFolder).filePath(AutostartEntryName());
    if (!EntryCanName(m_programPath)) {
        return Failure(path, QCoreApplication::translate(
                                 "XdgAutostart",
                                 "the name of Pastewren's folder is not plain text, and a login "
                                 "entry cannot hold it: move Pastewren to a folder with a plain "
                                 "name"));
    }
    if (!QDir().mkpath(m_userFolder))
        return Failure(m_userFolder, qt_error_string(errno));
    if (const QString what = NotAnEntryFile(path); !what.isEmpty())
        return Failure(path, what);
    for (const QString& touched : {m_userFolder, path}) {
        if (std::optional<AutostartFailure> failure = NotTheOwners(touched))
            return failure;
    }
    // Written whole into a file of its own beside the entry, then put in the entry's place in one
    // step: a link at the entry's name is replaced, and the file it pointed to (whatever it is,
    // wherever a dotfile manager keeps it) is left alone; a reader never sees half an entry.
    const QByteArray text = AutostartEntryText(m_programPath, hidden).toUtf8();
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Failure(path, qt_error_string(errno));
    int error = ::fchmod(fd, 0644) == 0 ? 0 : errno;
    for (qsizetype done = 0; !error && done < text.size();) {
        const ssize_t put = ::write(fd, text.constData() + done, std::size_t(text.size() - done));
        if (put < 0)
            error = errno;
        else
            done += put;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return Failure(path, qt_error_string(error));
    }
    return std::nullopt;
}

std::optional<AutostartFailure> XdgAutostart::SwitchOn()
{
    // Written afresh, whatever the entry held: it now names this copy, and no desktop's switch
    // is left off.
    return WriteUserEntry(false);
}

std::optional<AutostartFailure> XdgAutostart::SwitchOff()
{
    if (!IsOn())
        return std::nullopt;
    // Removing the user's entry would bring the system's back into force: it is hidden instead.
    if (SystemHasEntry())
        return WriteUserEntry(true);
    // A link at the entry's name goes, not the file it points to.
    for (const QString& touched :
         {m_userFolder, QDir(m_userFolder).filePath(AutostartEntryName())}) {
        if (std::optional<AutostartFailure> failure = NotTheOwners(touched))
            return failure;
    }
    const QByteArray path = QFile::encodeName(QDir(m_userFolder).filePath(AutostartEntryName()));
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return Failure(QFile::decodeName(path), qt_error_string(errno));
    return std::nullopt;
}

std::optional<AutostartFailure> XdgAutostart::Repair()
{
    const std::optional<Entry> entry = UserEntry();
    if (!entry || !entry->reading.enabled || entry->reading.program.isEmpty() ||
        ProgramExists(entry->reading.program))
        return std::nullopt;
    return SwitchOn();
}

std::shared_ptr<Autostart> MakeAutostart(const QString& programPath)
{
    return std::make_shared<XdgAutostart>(XdgAutostart::ForThisSession(programPath));
}

} // namespace pastewren
