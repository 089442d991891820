#include "app/autostart_linux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace pastewren {

namespace {

// More than any desktop entry holds: a file that is larger (or endless) is not one of ours.
constexpr qint64 kLargestEntry = 1024 * 1024;

QString AutostartFolder(const QString& configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("autostart"));
}

std::optional<AutostartEntryReading> ReadEntryFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadAutostartEntry(QString::fromUtf8(file.read(kLargestEntry)));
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

XdgAutostart::XdgAutostart(QString programPath, QString configHome, QStringList configDirs)
    : m_programPath(std::move(programPath)), m_userFolder(AutostartFolder(configHome))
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
    if (!QDir().mkpath(m_userFolder))
        return Failure(m_userFolder, qt_error_string(errno));
    QSaveFile file(QDir(m_userFolder).filePath(AutostartEntryName()));
    const QByteArray text = AutostartEntryText(m_programPath, hidden).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return Failure(file.fileName(), file.errorString());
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
    QFile file(QDir(m_userFolder).filePath(AutostartEntryName()));
    if (!file.remove() && file.exists())
        return Failure(file.fileName(), file.errorString());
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
