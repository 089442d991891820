// Linux: the program's folder by its name where that is text, else by the process's own handle
// on it. The toolkit's paths are text (UTF-8 on Linux): a folder named in another encoding (an
// old archive, a Latin-1 share) has no path in them, and the copy would miss its own library.
#include "platform/nativeplatform.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace pastewren::native {

namespace {

// The file this process runs, as the system names it, byte for byte.
QByteArray ProgramFileBytes()
{
    char* resolved = ::realpath("/proc/self/exe", nullptr);
    if (!resolved)
        return {};
    QByteArray file(resolved);
    std::free(resolved);
    return file;
}

// Whether the toolkit's text for these bytes names them again.
bool IsText(const QByteArray& path)
{
    return QFile::encodeName(QFile::decodeName(path)) == path;
}

} // namespace

QString ProgramFolder()
{
    static const QString folder = [] {
        const QByteArray file = ProgramFileBytes();
        const qsizetype slash = file.lastIndexOf('/');
        if (slash < 0)
            return QCoreApplication::applicationDirPath();
        const QByteArray bytes = slash == 0 ? QByteArray("/") : file.left(slash);
        if (IsText(bytes))
            return QFile::decodeName(bytes);
        // Held open for the life of the process: /proc/PID/fd/N is the folder itself, to this
        // process and to the programs it starts (the file manager it opens the folder in).
        const int fd = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return QFile::decodeName(bytes);
        return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(fd);
    }();
    return folder;
}

QString ProgramPath()
{
    const QByteArray file = ProgramFileBytes();
    return IsText(file) ? QFile::decodeName(file) : QString();
}

} // namespace pastewren::native
