/*
 * Makes the libraries and text files the benchmarks read, all under one temporary folder, and
 * gives the strip a reader and a way to wait for it. Each maker keeps a static map from its
 * arguments to the path it made, so a repeated call returns that path without writing again; a
 * file that cannot be made ends the run through qFatal.
 */
#include "libraryfixture.h"

#include "app/libraryaccess.h"
#include "window/frmPastewren.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace pastewren::bench {

namespace {

QTemporaryDir& Scratch()
{
    // Made on first use and shared by every maker; QTemporaryDir removes it, with everything in
    // it, when it is destroyed at exit.
    static QTemporaryDir scratch;
    return scratch;
}

void MakeFiles(const QString& folder, int count, int groups = 0)
{
    QDir().mkpath(folder);
    for (int group = 0; group < groups; ++group)
        QDir(folder).mkdir(QStringLiteral("group %1").arg(group, 4, 10, QLatin1Char('0')));
    for (int i = 0; i < count; ++i) {
        // With groups, file i goes into folder i % groups, padded to four digits like the folders
        // made above: with 3 groups, file 4 goes into "group 0001".
        const QByteArray base =
            QFile::encodeName(folder) + '/' +
            (groups ? "group " + QByteArray::number(i % groups).rightJustified(4, '0') + '/'
                    : QByteArray());
        // Names in no particular order, of mixed case, one in ten of another kind.
        const QByteArray number = QByteArray::number((i * 7919) % count).rightJustified(6, '0');
        // One in ten (i = 0, 10, 20 ...) is a .doc; of the rest, multiples of three get lower-case
        // "reply" names with ".txt" and the others "Letter" with ".TXT", so a listing must match
        // the extension ignoring case.
        const QByteArray name = i % 10 == 0  ? "Draft " + number + ".doc"
                                : i % 3 == 0 ? "reply " + number + ".txt"
                                             : "Letter " + number + ".TXT";
        const int fd = ::open((base + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            qFatal("cannot make %s", (base + name).constData());
        ::write(fd, "Dear customer,\r\n", 16);
        ::close(fd);
    }
}

} // namespace

std::unique_ptr<LibraryReader> LibraryAt(const QString& root)
{
    return std::make_unique<LibraryReader>(
        std::make_shared<FileSystemAccess>(LibraryLocation{root, root}));
}

QString LibraryWithFiles(int count)
{
    static std::map<int, QString> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    const QString root = Scratch().filePath(QStringLiteral("library-%1").arg(count));
    MakeFiles(root + QStringLiteral("/Templates"), count);
    MakeFiles(root + QStringLiteral("/Snippets"), count);
    return made[count] = root;
}

QString LibraryWithFilesInGroups(int count, int groups)
{
    static std::map<std::pair<int, int>, QString> made;
    if (auto found = made.find({count, groups}); found != made.end())
        return found->second;
    const QString root =
        Scratch().filePath(QStringLiteral("library-%1-in-%2-groups").arg(count).arg(groups));
    MakeFiles(root + QStringLiteral("/Templates"), count, groups);
    MakeFiles(root + QStringLiteral("/Snippets"), count, groups);
    return made[{count, groups}] = root;
}

QString TextFileOfSize(qsizetype bytes)
{
    static std::map<qsizetype, QString> made;
    if (auto found = made.find(bytes); found != made.end())
        return found->second;
    const QByteArray line = "Dear customer, thank you for your letter. Café, naïve, Grüße — ✓\r\n";
    QByteArray content;
    content.reserve(bytes);
    // Whole lines go in while they fit and 'x' bytes fill the rest, so the file is exactly the
    // size asked: with lines of L bytes, asking 2L + 5 gives two lines and five 'x'.
    while (content.size() + line.size() <= bytes)
        content += line;
    content += QByteArray(bytes - content.size(), 'x');
    const QString path = Scratch().filePath(QStringLiteral("text-%1.txt").arg(bytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return made[bytes] = path;
}

QString LargeTextFile(qsizetype bytes)
{
    static std::map<qsizetype, QString> made;
    if (auto found = made.find(bytes); found != made.end())
        return found->second;
    // The first 64 KiB at most come from a cached TextFileOfSize file; resize then sets the full
    // length without writing the rest.
    QFile beginning(TextFileOfSize(std::min<qsizetype>(bytes, 64 * 1024)));
    if (!beginning.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(beginning.fileName()));
    const QString path = Scratch().filePath(QStringLiteral("large-%1.txt").arg(bytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(beginning.readAll()) < 0 ||
        !file.resize(bytes))
        qFatal("cannot write %s", qPrintable(path));
    return made[bytes] = path;
}

void WaitForLibrary(frmPastewren& strip)
{
    // WaitForMoreEvents sleeps until an event arrives, and IsIdle is checked again after each
    // batch.
    while (!strip.Library().IsIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace pastewren::bench
