/*
 * Builds the strip window frmPastewren over a FakePlatform and a folder of its own, and adds free
 * helpers for test rows and files. The constructor makes that folder the platform's program
 * folder; tests write files there with Write or WriteNamed, then Load reads them through
 * FileSystemAccess and waits in Settle until the library and the start-at-login switch are idle.
 * Start lets a test supply its own LibraryAccess and patience and does not wait. The destructor
 * destroys the strip before it removes the folder.
 */
#include "stripfixture.h"

#include "app/autostartswitch.h"
#include "app/libraryfiles.h"
#include "app/templatelist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace pastewren::testing {

StripFixture::StripFixture()
{
    platform.programFolder = m_folder.path();
}

StripFixture::~StripFixture()
{
    // The strip is destroyed first, while the folder it was loaded from still exists.
    m_strip.reset();
    // Qt cannot name, and so cannot remove, a file whose name is not UTF-8.
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, so a destructor cannot throw
    // here.
    std::filesystem::remove_all(QFile::encodeName(m_folder.path()).toStdString(), ignored);
}

QString StripFixture::TemplatesFolder() const
{
    return m_folder.filePath(QStringLiteral("Templates"));
}

QString StripFixture::SnippetsFolder() const
{
    return m_folder.filePath(QStringLiteral("Snippets"));
}

QString StripFixture::Write(const QString& relativePath, const QByteArray& content) const
{
    const QString path = m_folder.filePath(relativePath);
    // Missing parent folders are made first, so "Templates/a.txt" works in an empty folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write is fatal: a test must not run on half a file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture file %s", qPrintable(path));
    return path;
}

void StripFixture::WriteNamed(const QString& folder, const QByteArray& fileName,
                              const QByteArray& content) const
{
    QDir().mkpath(m_folder.filePath(folder));
    // The name is raw bytes passed to POSIX open, so it can be a name that is not UTF-8, which
    // QFile could not create.
    const QByteArray path = QFile::encodeName(m_folder.filePath(folder)) + '/' + fileName;
    // O_TRUNC makes an existing file's old content go.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, content.constData(), content.size()) != content.size())
        qFatal("cannot write the fixture file %s", path.constData());
    ::close(fd);
}

frmPastewren& StripFixture::Load()
{
    // Patience enough for a loaded machine to read a library of any size in: these tests are
    // about what is read, not how soon.
    Start(std::make_shared<FileSystemAccess>(LibraryLocation{ProgramFolder(), ProgramFolder()}),
          std::chrono::minutes(10));
    // Whether it settled is not returned here; a timeout has already been recorded as a failure.
    Settle();
    return *m_strip;
}

frmPastewren& StripFixture::Start(std::shared_ptr<LibraryAccess> library,
                                  std::chrono::milliseconds patience)
{
    m_strip = std::make_unique<frmPastewren>(
        platform, std::make_unique<LibraryReader>(std::move(library), patience));
    // Start does not settle, so with a gated library the test decides when each call gets through.
    m_strip->Form_Load();
    return *m_strip;
}

frmPastewren& StripFixture::Show()
{
    // Load settles first, so the shown strip has its library read.
    Load().show();
    return *m_strip;
}

bool StripFixture::Settle()
{
    const auto idle = [this] {
        // Null when the system has no starting at login; that counts as idle.
        const AutostartSwitch* startAtLogin = m_strip->StartAtLogin();
        return m_strip->Library().IsIdle() && (!startAtLogin || startAtLogin->IsIdle());
    };
    // Processes events for up to 20 seconds, checking for idle in between.
    if (QTest::qWaitFor(idle, 20000))
        return true;
    // Recorded at this file's line, not the caller's; false lets the caller return at once.
    QTest::qFail("the library did not answer", __FILE__, __LINE__);
    return false;
}

std::optional<QString> ReadFileText(const QString& path)
{
    ReadProgress progress;
    // Reads through the same ReadWholeText and size limit as the program; any outcome other than
    // Text gives no value.
    const EntryContent content =
        ReadWholeText(QFile::encodeName(path), kLargestLibraryFile, progress);
    if (content.outcome != EntryContent::Outcome::Text)
        return std::nullopt;
    return content.text;
}

void AddSpoiledFileRows()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("deleted") << "delete";
    QTest::newRow("replaced by a folder") << "folder";
    QTest::newRow("replaced by a FIFO") << "fifo";
    QTest::newRow("replaced by a link loop") << "loop";
}

bool Spoil(const QString& path, const QString& how)
{
    // Every way starts by removing the file; "delete" stops there, the others put a folder, a
    // FIFO, or a link to its own name at the same path, and any failed step fails the test.
    bool done = QFile::remove(path);
    if (how == QLatin1String("folder"))
        done = done && QDir().mkdir(path);
    else if (how == QLatin1String("fifo"))
        done = done && mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    else if (how == QLatin1String("loop"))
        done = done && QFile::link(path, path);
    if (!done)
        QTest::qFail(qPrintable("cannot spoil " + path + " (" + how + ")"), __FILE__, __LINE__);
    return done;
}

void AddFileContentRows()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("copied");

    QTest::newRow("one line") << QByteArray("Hello") << QString("Hello");
    // CR LF is expected unchanged, not converted.
    QTest::newRow("several lines, CR LF kept")
        << QByteArray("Dear Sir,\r\n\r\nYours\r\n") << QString("Dear Sir,\r\n\r\nYours\r\n");
    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e \xE2\x9C\x93")
                           << QString::fromUtf8("Grüße ✓");
    // The byte-order mark is expected to be dropped from the text.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFna\xC3\xAFve\r\n") << QString::fromUtf8("naïve\r\n");
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFEH\0\xE9\0\r\0\n\0", 10) << QString::fromUtf8("Hé\r\n");
    // Bytes that are not UTF-8 and carry no mark are expected to be read as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("\x93"
                                                "caf\xE9\x94")
                                  << QString::fromUtf8("“café”");
    // Both sides have explicit lengths of 6, so the NULs stay part of the data.
    QTest::newRow("binary with NULs, not cut short")
        << QByteArray("a\0b\0\x01c", 6) << QString::fromUtf16(u"a\0b\0\x01c", 6);
    // 100 * 1024 = 102400 characters.
    QTest::newRow("longer than a line edit holds")
        << QByteArray(100 * 1024, 'x') << QString(100 * 1024, 'x');
    QTest::newRow("empty file") << QByteArray() << QString();
}

QStringList ListLines(const TemplateList& list)
{
    QStringList lines;
    for (int row = 0; row < list.rowCount(); ++row)
        lines << list.index(row).data().toString();
    return lines;
}

PointerAt PointerAtTwips(double x, double y, QPointF windowOrigin)
{
    // The first point is as given, the second shifted by the origin: (10, 20) with origin (100,
    // 50) gives (10, 20) and (110, 70).
    return {QPointF(x, y), windowOrigin + QPointF(x, y)};
}

} // namespace pastewren::testing
