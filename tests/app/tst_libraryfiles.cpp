#include "app/libraryfiles.h"
#include "app/systemfiles.h"
#include "stripfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// Lays out a folder from a compact description: "name" is an empty file, "name/" a folder,
// "name|text" a file with that text, "name>target" a symbolic link, "name*" a FIFO.
void MakeEntries(const QString& folder, const QStringList& entries)
{
    // The folder itself is made first, so an empty list of entries still leaves an existing, empty
    // folder.
    QDir().mkpath(folder);
    for (const QString& entry : entries) {
        if (entry.endsWith('/')) {
            QVERIFY(QDir(folder).mkpath(entry));
        } else if (entry.contains('>')) {
            // The target is written as given, so a relative one resolves from the link's own
            // folder: "alias.txt>real.txt" points to a file beside it.
            QVERIFY(QFile::link(entry.section('>', 1), folder + '/' + entry.section('>', 0, 0)));
        } else if (entry.endsWith('=')) {
            // A name ending in "=" becomes a Unix-domain socket bound at that path; the socket
            // file stays in the folder after the descriptor is closed.
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(folder + '/' + entry.chopped(1));
            // The zeroed address supplies the terminating zero, so the path must be shorter than
            // sun_path.
            QVERIFY(path.size() < qsizetype(sizeof(address.sun_path)));
            std::memcpy(address.sun_path, path.constData(), path.size());
            QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd);
        } else if (entry.endsWith('*')) {
            const QByteArray path = QFile::encodeName(folder + '/' + entry.chopped(1));
            QCOMPARE(mkfifo(path.constData(), 0644), 0);
        } else {
            // Everything after the first "|" is the text, written as UTF-8; with no "|" the file
            // stays empty.
            QFile file(folder + '/' + entry.section('|', 0, 0));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.section('|', 1).toUtf8());
        }
    }
}

} // namespace

class TestLibraryFiles : public QObject {
    Q_OBJECT
private slots:
    void listTextFiles_data();
    void listTextFiles();
    void listGroups_data();
    void listGroups();
    void listMissingFolder();
    void existence_data();
    void existence();
    void ensureFolder();
    void findEntryFile_data();
    void findEntryFile();
    void readWholeText_data();
    void readWholeText();
    void readRefusesWhatIsNotAFile_data();
    void readRefusesWhatIsNotAFile();
    void readPieces_data();
    void readPieces();
};

void TestLibraryFiles::listTextFiles_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("names");

    // Names come back without their .txt extension, sorted.
    QTest::newRow("name order, other extensions left out")
        << QStringList{"b.txt", "a.txt", "notes.doc", "c.txt"} << QStringList{"a", "b", "c"};
    QTest::newRow("letter case ignored in order and extension")
        << QStringList{"b.TXT", "A.txt", "c.Txt"} << QStringList{"A", "b", "c"};
    QTest::newRow("hidden files count") << QStringList{".h.txt", "a.txt"} << QStringList{".h", "a"};
    QTest::newRow("sub-folders never, even named x.txt")
        << QStringList{"x.txt/", "y.txt"} << QStringList{"y"};
    QTest::newRow("a sub-folder is a group")
        << QStringList{"sub/", "sub/inner.txt"} << QStringList{"sub/inner"};
    // A file named only ".txt" lists as the empty name.
    QTest::newRow("the extension alone") << QStringList{".txt"} << QStringList{""};
    // Leading and trailing spaces are kept in the names, and the space sorts before "-", which
    // sorts before letters.
    QTest::newRow("spaces, ampersands, Unicode, leading dash")
        << QStringList{"Q&A.txt", "  pad .txt", "Grüße.txt", "-x.txt"}
        << QStringList{"  pad ", "-x", "Grüße", "Q&A"};
    QTest::newRow("link to a file counts, link to a folder does not")
        << QStringList{"real.txt", "dir/", "alias.txt>real.txt", "folder.txt>dir"}
        << QStringList{"alias", "real"};
    QTest::newRow("dangling link and link loop left out")
        << QStringList{"gone.txt>missing.txt", "loop.txt>loop.txt", "a.txt"} << QStringList{"a"};
    // zero.txt is a link to a device; all three look like .txt entries but none is a regular file.
    QTest::newRow("FIFO, socket and device left out")
        << QStringList{"pipe.txt*", "sock.txt=", "zero.txt>/dev/zero", "a.txt"} << QStringList{"a"};
    QTest::newRow("empty folder") << QStringList{} << QStringList{};
}

void TestLibraryFiles::listTextFiles()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    MakeEntries(dir.path(), entries);
    QCOMPARE(ListTextFiles(dir.path()).names, names);
}

void TestLibraryFiles::listGroups_data()
{
    // The library folder's entries, and those of a folder outside it, as MakeEntries takes them;
    // a link's target "@" is the folder outside, "^" the library folder.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("outside");
    QTest::addColumn<QStringList>("names");
    // How many folders the listing read, the library folder itself included.
    QTest::addColumn<int>("foldersListed");

    QTest::newRow("groups nest, each in its place among the names")
        << QStringList{"Support/EU/", "Support/EU/Refund.txt", "Support/Refund.txt", "Refund.txt",
                       "Welcome.txt"}
        << QStringList{} << QStringList{"Refund", "Support/EU/Refund", "Support/Refund", "Welcome"}
        << 3;
    // Level by level: a group's name is compared with the names beside it, never with what
    // follows it ("a b/x" would come before "a/x" as one text).
    QTest::newRow("order level by level, case ignored")
        << QStringList{"a/",     "a/x.txt", "a b/",    "a b/x.txt", "a.txt", "a b.txt",
                       "ab.txt", "B/",      "B/y.txt", "b.txt",     "B/A/",  "B/A/z.txt"}
        << QStringList{} << QStringList{"a/x", "a b/x", "a b", "a", "ab", "B/A/z", "B/y", "b"} << 5;
    // Nine folders are read: the library and groups 1 to 8; folder 9 is not opened, so ninth.txt
    // is not listed.
    QTest::newRow("eight levels deep listed, the ninth not looked into")
        << QStringList{"1/2/3/4/5/6/7/8/9/", "1/2/3/4/5/6/7/8/eighth.txt",
                       "1/2/3/4/5/6/7/8/9/ninth.txt"}
        << QStringList{} << QStringList{"1/2/3/4/5/6/7/8/eighth"} << 9;
    QTest::newRow("hidden groups and files in groups left out, the folder's own kept")
        << QStringList{".git/",    ".git/x.txt",    "g/",      "g/.h.txt", "g/v.txt",
                       "g/.sync/", "g/.sync/w.txt", ".top.txt"}
        << QStringList{} << QStringList{".top", "g/v"} << 2;
    // Empty folders are still read and counted (library, empty, nested, nested/deeper: four) but
    // give no name.
    QTest::newRow("empty groups add nothing") << QStringList{"empty/", "nested/deeper/", "a.txt"}
                                              << QStringList{} << QStringList{"a"} << 4;
    // A folder named x.txt keeps its .txt in the group's name; only files lose the extension.
    QTest::newRow("a group named like a file")
        << QStringList{"x.txt/", "x.txt/in.txt"} << QStringList{} << QStringList{"x.txt/in"} << 2;
    // "..", "." and a link to the library each lead back to a folder already being listed, so only
    // the library and g are read.
    QTest::newRow("links back up or to itself are loops, not followed")
        << QStringList{"g/", "g/a.txt", "g/up>..", "g/self>.", "g/top>^"} << QStringList{}
        << QStringList{"g/a"} << 2;
    // A link to an outside folder becomes a group under the link's name; the library, Shared and
    // Shared/sub are read.
    QTest::newRow("a link to a folder outside is followed")
        << QStringList{"Shared>@", "a.txt"} << QStringList{"o.txt", "sub/", "sub/p.txt"}
        << QStringList{"a", "Shared/o", "Shared/sub/p"} << 3;
    // Inside Shared, "back" leads to the library and "again" to Shared itself; neither is read, so
    // two folders are counted.
    QTest::newRow("a loop through a folder outside is cut where it comes back")
        << QStringList{"Shared>@"} << QStringList{"o.txt", "back>^", "again>@"}
        << QStringList{"Shared/o"} << 2;
    // The same outside folder under two links side by side is read for each and listed under both
    // names.
    QTest::newRow("one folder linked twice side by side: no loop, both listed")
        << QStringList{"A>@", "B>@"} << QStringList{"o.txt"} << QStringList{"A/o", "B/o"} << 3;
    // Only the library is read; neither a link with a missing target nor anything leading to a
    // FIFO becomes a group.
    QTest::newRow("a dangling link, a link to a FIFO and a FIFO add no group")
        << QStringList{"gone>missing", "pipe*", "fifo>pipe", "a.txt"} << QStringList{}
        << QStringList{"a"} << 1;
}

void TestLibraryFiles::listGroups()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, outside);
    QFETCH(QStringList, names);
    QFETCH(int, foldersListed);

    QTemporaryDir library;
    QTemporaryDir elsewhere;
    // Puts the temporary folders' real paths in place of the "@" and "^" link targets before the
    // entries are made.
    const auto place = [&](QStringList list) {
        list.replaceInStrings(">@", ">" + elsewhere.path());
        list.replaceInStrings(">^", ">" + library.path());
        return list;
    };
    MakeEntries(elsewhere.path(), place(outside));
    MakeEntries(library.path(), place(entries));
    ListProgress progress;
    // The names are checked first; the progress counter, read through load(), is checked after the
    // listing has finished.
    QCOMPARE(ListTextFiles(library.path(), &progress).names, names);
    QCOMPARE(progress.foldersListed.load(), qint64(foldersListed));
}

// A path that does not exist and a path that is a plain file both list as no names, not as a
// failure.
void TestLibraryFiles::listMissingFolder()
{
    QTemporaryDir dir;
    QCOMPARE(ListTextFiles(dir.filePath("missing")).names, QStringList{});
    MakeEntries(dir.path(), {"plain"});
    QCOMPARE(ListTextFiles(dir.filePath("plain")).names, QStringList{});
}

void TestLibraryFiles::existence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("folderExists");

    QTest::newRow("file") << "a.txt" << true << false;
    QTest::newRow("hidden file") << ".h.txt" << true << false;
    QTest::newRow("folder named like a file") << "x.txt" << false << true;
    QTest::newRow("hidden folder") << ".hidden" << false << true;
    QTest::newRow("missing") << "nothing.txt" << false << false;
    // gone.txt is a link whose target is missing: it counts as neither a file nor a folder.
    QTest::newRow("dangling link") << "gone.txt" << false << false;
}

void TestLibraryFiles::existence()
{
    QFETCH(QString, name);
    QFETCH(bool, fileExists);
    QFETCH(bool, folderExists);

    QTemporaryDir dir;
    MakeEntries(dir.path(), {"a.txt", ".h.txt", "x.txt/", ".hidden/", "gone.txt>missing"});
    QCOMPARE(FileExists(dir.filePath(name)), fileExists);
    QCOMPARE(FolderExists(dir.filePath(name)), folderExists);
}

void TestLibraryFiles::ensureFolder()
{
    QTemporaryDir dir;
    const QString templates = dir.filePath("Templates");
    QVERIFY(!FolderExists(templates));
    // Creates the missing folder; a second call on the existing folder keeps what is in it.
    EnsureFolder(templates);
    QVERIFY(FolderExists(templates));
    MakeEntries(templates, {"kept.txt|kept"});
    EnsureFolder(templates);
    QCOMPARE(ListTextFiles(templates).names, QStringList{"kept"});

    // A file standing where the folder should be stays as it is.
    MakeEntries(dir.path(), {"Snippets|not a folder"});
    EnsureFolder(dir.filePath("Snippets"));
    QVERIFY(FileExists(dir.filePath("Snippets")));
    // ReadFileText gives an optional; comparing with a QString checks that it holds exactly this
    // text.
    QCOMPARE(ReadFileText(dir.filePath("Snippets")), QString("not a folder"));
}

void TestLibraryFiles::findEntryFile_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("found");

    QTest::newRow("plain") << QStringList{"a.txt"} << "a"
                           << "a.txt";
    QTest::newRow("upper-case extension") << QStringList{"Notes.TXT"} << "Notes"
                                          << "Notes.TXT";
    QTest::newRow("mixed-case extension") << QStringList{"m.tXt"} << "m"
                                          << "m.tXt";
    QTest::newRow("lower case wins when both exist") << QStringList{"b.TXT", "b.txt"} << "b"
                                                     << "b.txt";
    // A name with no file still gets a path, spelled with a lower-case .txt.
    QTest::newRow("missing gives the usual spelling") << QStringList{} << "gone"
                                                      << "gone.txt";
    QTest::newRow("ampersand in the name") << QStringList{"Q&A.txt"} << "Q&A"
                                           << "Q&A.txt";
    QTest::newRow("empty display name") << QStringList{".txt"} << ""
                                        << ".txt";
}

void TestLibraryFiles::findEntryFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, displayName);
    QFETCH(QString, found);

    QTemporaryDir dir;
    MakeEntries(dir.path(), entries);
    // The result is the folder path joined with the file's name as it is spelled on disk.
    QCOMPARE(FindEntryFile(dir.path(), displayName), dir.path() + '/' + found);
}

void TestLibraryFiles::readWholeText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("line breaks kept as they are")
        << QByteArray("one\r\ntwo\nthree\r") << QString("one\r\ntwo\nthree\r");
    // The length 5 is given because the byte array would otherwise stop at the first NUL.
    QTest::newRow("binary with NULs, not cut short")
        << QByteArray("a\0b\0c", 5) << QString::fromUtf16(u"a\0b\0c", 5);
    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e")
                           << QString::fromUtf8("Grüße");
    // Bytes that are not valid UTF-8 are read as Latin-1.
    QTest::newRow("Latin-1 on a UTF-8 system") << QByteArray("Gr\xFC\xDF"
                                                             "e")
                                               << QString::fromUtf8("Grüße");
    // The bytes start with a little-endian UTF-16 byte order mark; the length 10 keeps the
    // embedded zeros.
    QTest::newRow("UTF-16 from a Windows editor")
        << QByteArray("\xFF\xFEH\0i\0\r\0\n\0", 10) << QString("Hi\r\n");
    // 300 KiB spans several reads, so the pieces must join in order.
    QTest::newRow("larger than a read buffer")
        << QByteArray(300 * 1024, 'x') << QString(300 * 1024, 'x');
}

void TestLibraryFiles::readWholeText()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);

    QTemporaryDir dir;
    // A hidden name shows that a leading dot does not stop the read.
    QFile file(dir.filePath(".hidden.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(ReadFileText(file.fileName()), text);
}

void TestLibraryFiles::readRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("folder") << "x.txt";
    // A FIFO with no writer would block an ordinary open; here the read must return at once with
    // no value.
    QTest::newRow("FIFO, without blocking") << "pipe.txt";
    QTest::newRow("link loop") << "loop.txt";
    QTest::newRow("dangling link") << "gone.txt";
    QTest::newRow("socket") << "sock.txt";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("link to a device") << "zero.txt";
}

void TestLibraryFiles::readRefusesWhatIsNotAFile()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    MakeEntries(dir.path(), {"x.txt/", "pipe.txt*", "sock.txt=", "loop.txt>loop.txt",
                             "gone.txt>missing", "zero.txt>/dev/zero"});
    // An absolute name is used as it stands, not inside the temporary folder.
    const QString path = name.startsWith('/') ? name : dir.filePath(name);
    // Each refusal is an empty optional, not an empty string.
    QCOMPARE(ReadFileText(path), std::nullopt);
}

void TestLibraryFiles::readPieces_data()
{
    // A file as a read finds it: its size when the read began, the bytes it gives before its
    // end (-1: it grows as fast as it is read, as a file another program writes can), after
    // how many bytes a read fails, and after how many the read is abandoned (-1: never).
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("gives");
    QTest::addColumn<qsizetype>("failsAfter");
    QTest::addColumn<qsizetype>("abandonedAfter");
    QTest::addColumn<qsizetype>("read"); // -1: no value

    constexpr qsizetype k = 1024;
    constexpr qsizetype never = -1;
    QTest::newRow("as large as it was") << 200 * k << 200 * k << never << never << 200 * k;
    // With gives at -1 every request is filled, so the file never ends; the read stops at the 200
    // KiB it had when it began.
    QTest::newRow("growing while read: taken at the size it had")
        << 200 * k << never << never << never << 200 * k;
    QTest::newRow("shrunk while read: as far as it goes")
        << 200 * k << 70 * k << never << never << 70 * k;
    // An empty file reads as an empty array, not as no value.
    QTest::newRow("empty") << qsizetype(0) << never << never << never << qsizetype(0);
    // At 100 KiB the read call returns -1, and the whole read then gives no value.
    QTest::newRow("a read that fails") << 200 * k << 200 * k << 100 * k << never << never;
    // The flag is raised at 10 KiB, within the first piece; that piece is finished but no further
    // one is asked for.
    QTest::newRow("abandoned: no piece read after")
        << 200 * k << 200 * k << never << 10 * k << never;
}

void TestLibraryFiles::readPieces()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, gives);
    QFETCH(qsizetype, failsAfter);
    QFETCH(qsizetype, abandonedAfter);
    QFETCH(qsizetype, read);

    qsizetype given = 0;
    qsizetype largestAsk = 0;
    std::atomic<qint64> counted = 0;
    std::atomic<bool> abandoned = false;
    const std::optional<QByteArray> bytes =
        native::ReadPieces(size, counted, abandoned, [&](char* buffer, qsizetype room) -> qint64 {
            largestAsk = std::max(largestAsk, room);
            if (failsAfter >= 0 && given >= failsAfter)
                return -1;
            // With gives fixed, a request past it gets only what is left, 0 at the end: 200 KiB
            // asked, 70 KiB given, so the read ends at 70 KiB.
            const qsizetype got = gives < 0 ? room : std::min(room, gives - given);
            for (qsizetype i = 0; i < got; ++i)
                buffer[i] = char((given + i) % 251);
            given += got;
            if (abandonedAfter >= 0 && given >= abandonedAfter)
                abandoned = true;
            return got;
        });

    QVERIFY(largestAsk <= native::kReadPiece); // each piece shows that the folder answers
    if (abandonedAfter >= 0)
        QCOMPARE(given, native::kReadPiece); // the piece under way, and none after
    if (read < 0) {
        QCOMPARE(bytes, std::nullopt);
        return;
    }
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), read);
    // counted reports the bytes read, equal to the result's size.
    QCOMPARE(counted.load(), qint64(read));
    for (qsizetype i = 0; i < read; ++i) {
        // Every byte must match the pattern at its own offset, so a piece lost, repeated or out of
        // order fails here.
        if (bytes->at(i) != char(i % 251))
            QFAIL(qPrintable(QString("byte %1 differs").arg(i)));
    }
}

QTEST_GUILESS_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
