// Library files on a real disk, read through the library reader as the strip reads them: a file
// over the size limit is not read at all (a sparse terabyte costs nothing), files up to it are
// read exactly, names that are not UTF-8 read their own files, and a file that another program
// is still writing is taken as it was when the read began.
#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "app/systemfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace pastewren;
using namespace std::chrono_literals;

namespace {

using Folder = LibraryReader::Folder;

// Stands in for the real limit where files at it would be slow to write.
constexpr qint64 kSmallLimit = 4096;

// Makes the files of a folder from "name|content" (that content) and "name#size" (a sparse file
// of that size: not a byte written). Names are bytes, as the file system takes them; a name with
// '/' in it is made in that group, and the group with it.
void MakeFiles(const QString& folder, const QByteArrayList& files)
{
    for (const QByteArray& file : files) {
        const bool sparse = file.contains('#');
        const char separator = sparse ? '#' : '|';
        const QByteArray name = file.left(file.indexOf(separator));
        const QByteArray rest = file.mid(file.indexOf(separator) + 1);
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        if (name.contains('/'))
            std::filesystem::create_directories(path.left(path.lastIndexOf('/')).toStdString());
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY2(fd >= 0, path.constData());
        if (sparse)
            QCOMPARE(::ftruncate(fd, rest.toLongLong()), 0);
        else
            QCOMPARE(::write(fd, rest.constData(), rest.size()), rest.size());
        ::close(fd);
    }
}

// A text as a line of the log: short ones as they are, one character repeated by its count.
QString Shown(const QString& text)
{
    if (text.size() > 40 && text.count(text.front()) == text.size())
        return QString("%1 x %2").arg(text.front()).arg(text.size());
    return text;
}

} // namespace

class TestSystemFiles : public QObject {
    Q_OBJECT
private slots:
    void readThroughTheReader_data();
    void readThroughTheReader();
    void aFileWrittenWhileReadIsTakenAsItWas();
};

void TestSystemFiles::readThroughTheReader_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<qint64>("largest");  // 0: the real limit
    QTest::addColumn<QStringList>("log"); // what each listed file reads as, in listing order

    const QString bad = QStringLiteral("bad\uFFFD");
    QTest::newRow("a sparse terabyte, at the real limit")
        << QByteArrayList{"huge.txt#1099511627776", "small.txt|kept"} << qint64(0)
        << QStringList{"huge: too large, 1099511627776 of 134217728", "small: kept"};
    QTest::newRow("a byte over the limit") << QByteArrayList{"over.txt#4097"} << kSmallLimit
                                           << QStringList{"over: too large, 4097 of 4096"};
    QTest::newRow("at the limit, read exactly")
        << QByteArrayList{"full.txt|" + QByteArray(kSmallLimit, 'x')} << kSmallLimit
        << QStringList{"full: x x 4096"};
    QTest::newRow("just under the limit")
        << QByteArrayList{"under.txt|" + QByteArray(kSmallLimit - 1, 'y')} << kSmallLimit
        << QStringList{"under: y x 4095"};
    QTest::newRow("an upper-case extension, found again from the name shown")
        << QByteArrayList{"Notes.TXT|upper"} << qint64(0) << QStringList{"Notes: upper"};
    QTest::newRow("names that are not UTF-8, shown alike, read their own files")
        << QByteArrayList{"bad\xff.txt|second", "bad\xfe.txt|first"} << qint64(0)
        << QStringList{bad + ": first", bad + ": second"};
    QTest::newRow("a name that is not UTF-8 beside the one its name shows")
        << QByteArrayList{"bad\xff.txt|its own", "bad\xef\xbf\xbd.txt|the shown name's"}
        << qint64(0) << QStringList{bad + ": the shown name's", bad + ": its own"};
    QTest::newRow("groups named alike but for bytes that are not UTF-8 read their own files")
        << QByteArrayList{"bad\xff/in.txt|second", "bad\xfe/in.txt|first", "ok/in.TXT|upper"}
        << qint64(0) << QStringList{bad + "/in: first", bad + "/in: second", "ok/in: upper"};
}

void TestSystemFiles::readThroughTheReader()
{
    QFETCH(QByteArrayList, files);
    QFETCH(qint64, largest);
    QFETCH(QStringList, log);

    QTemporaryDir root;
    // Qt cannot name what is not UTF-8, so it cannot remove it either.
    const auto removeAll = qScopeGuard(
        [&] { std::filesystem::remove_all(QFile::encodeName(root.path()).toStdString()); });
    const LibraryLocation location{root.path(), root.path()};
    QVERIFY(QDir(root.path()).mkdir("Templates"));
    MakeFiles(root.filePath("Templates"), files);
    LibraryReader reader(largest ? std::make_shared<FileSystemAccess>(location, largest)
                                 : std::make_shared<FileSystemAccess>(location),
                         10min);

    QStringList names;
    QMap<quint64, QString> requests;
    QStringList got;
    connect(&reader, &LibraryReader::listed,
            [&](Folder, const QStringList& listed) { names = listed; });
    connect(&reader, &LibraryReader::entryRead,
            [&](quint64 id, const QString& text) { got << requests[id] + ": " + Shown(text); });
    connect(&reader, &LibraryReader::entryTooLarge, [&](quint64 id, qint64 size, qint64 limit) {
        got << requests[id] + QString(": too large, %1 of %2").arg(size).arg(limit);
    });
    connect(&reader, &LibraryReader::entryUnreadable,
            [&](quint64 id) { got << requests[id] + ": unreadable"; });
    reader.Locate();
    reader.List(Folder::Templates);
    QTRY_VERIFY(reader.IsIdle());
    for (qsizetype position = 0; position < names.size(); ++position) {
        requests[reader.Read(Folder::Templates, position)] = names[position];
        QTRY_VERIFY(reader.IsIdle());
    }
    QCOMPARE(got, log);
}

void TestSystemFiles::aFileWrittenWhileReadIsTakenAsItWas()
{
    // Following a writer to the end could read for ever; the read stops at the size the file
    // had when it began. The writer appends as long as the read is under way, from the moment
    // its first piece is in (the size is known by then).
    QTemporaryDir root;
    const QString path = root.filePath("log.txt");
    const QByteArray written(8 * 1024 * 1024, 'a');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(written), written.size());
    }
    FileSystemAccess access(LibraryLocation{root.path(), root.path()}, 64 * 1024 * 1024);
    ReadProgress progress;
    std::atomic<bool> readEnded = false;
    std::atomic<qint64> appended = 0;
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        const QByteArray more(native::kReadPiece, 'b');
        while (progress.bytesRead.load() == 0 && !readEnded)
            std::this_thread::yield();
        do {
            if (::write(fd, more.constData(), more.size()) != more.size())
                break;
            appended += more.size();
        } while (!readEnded && appended < 256 * 1024 * 1024);
        ::close(fd);
    });
    const EntryContent content = access.Read(root.path(), {"log", {}}, progress);
    readEnded = true;
    writer.join();

    QVERIFY(appended > 0);
    QCOMPARE(QFileInfo(path).size(), written.size() + appended);
    QCOMPARE(content.outcome, EntryContent::Outcome::Text);
    QCOMPARE(content.text.size(), written.size());
    QVERIFY(content.text == QLatin1String(written));
}

QTEST_GUILESS_MAIN(TestSystemFiles)
#include "tst_systemfiles.moc"
