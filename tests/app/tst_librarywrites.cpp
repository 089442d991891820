// Writing a new entry's file where the system refuses it, and listing groups that cannot all be
// read. Run as an unprivileged user: root writes and reads whatever it likes.
#include "app/librarywrites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace pastewren;

namespace {

// The owner may list and enter a folder with kReadOnlyFolder but may not create or remove anything
// in it. kOpenFolder adds write again so that QTemporaryDir can delete the folder and its contents
// when the test ends.
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
const QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

// A file that cannot be opened gives the marker "<missing>" rather than empty bytes. A missing
// file therefore never compares equal to an expected empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden entries are counted too, so a file left over by the write shows up in the comparison
// whether or not its name starts with a dot. The "." and ".." entries are left out.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestLibraryWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void written_data();
    void written();
    void readOnlyFolderWritesNothing_data();
    void readOnlyFolderWritesNothing();
    void abandonedWriteIsNotPutInPlace();
    void unreadableGroupIsListedNotEntered();
};

void TestLibraryWrites::initTestCase()
{
    // An effective user id of 0 is root. The whole run fails instead of passing permission rows
    // that prove nothing.
    if (geteuid() == 0)
        QFAIL("run as an unprivileged user (tests/run-unprivileged.sh): root ignores permissions");
}

void TestLibraryWrites::written_data()
{
    QTest::addColumn<QString>("existing"); // a file there before, empty for none
    QTest::addColumn<bool>("replace");
    QTest::addColumn<EntryWrite::Outcome>("outcome");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    using O = EntryWrite::Outcome;
    // The text contains a CR LF pair and a non-ASCII letter. The expected bytes are that same text
    // unchanged, with no line-ending translation.
    QTest::newRow("new") << "" << false << O::Written << "a.txt" << QByteArray("x\r\ny\u00E9");
    QTest::newRow("there, kept") << "a.txt" << false << O::Exists << "a.txt" << QByteArray("old");
    QTest::newRow("there, replaced")
        << "a.txt" << true << O::Written << "a.txt" << QByteArray("x\r\ny\u00E9");
    // An existing "a.Txt" counts as entry "a". Without replace it is kept as "old"; with replace
    // it is written under its own spelling and no second "a.txt" appears.
    QTest::newRow("another spelling of .txt, kept")
        << "a.Txt" << false << O::Exists << "a.Txt" << QByteArray("old");
    QTest::newRow("another spelling of .txt, replaced")
        << "a.Txt" << true << O::Written << "a.Txt" << QByteArray("x\r\ny\u00E9");
}

void TestLibraryWrites::written()
{
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QFETCH(EntryWrite::Outcome, outcome);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // An empty "existing" means the folder starts out empty.
    if (!existing.isEmpty()) {
        QFile old(dir.filePath(existing));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    ReadProgress progress;
    const EntryWrite write =
        WriteEntryFile(dir.path(), "a", QString("x\r\ny\u00E9"), replace, progress);
    QCOMPARE(write.outcome, outcome);
    QCOMPARE(write.path, QDir::toNativeSeparators(dir.filePath(file)));
    QCOMPARE(FileBytes(dir.filePath(file)), bytes);
    // Exactly one entry must remain: no temporary file and no second spelling of the name.
    QCOMPARE(Entries(dir.path()), QStringList{file});
}

void TestLibraryWrites::readOnlyFolderWritesNothing_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("replacing one") << true;
}

void TestLibraryWrites::readOnlyFolderWritesNothing()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    if (existing) {
        QFile old(dir.filePath("a.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    // Permissions are changed only after the old file is written, and they are restored before any
    // check. A failing QCOMPARE returns early, and the folder must still be removable when that
    // happens.
    QVERIFY(QFile::setPermissions(dir.path(), kReadOnlyFolder));
    ReadProgress progress;
    const EntryWrite write = WriteEntryFile(dir.path(), "a", "new", true, progress);
    QVERIFY(QFile::setPermissions(dir.path(), kOpenFolder));
    QCOMPARE(write.outcome, EntryWrite::Outcome::Failed);
    QVERIFY2(!write.reason.isEmpty(), "the system's reason is given");
    // The old file whole, or nothing at all: no temporary file left behind.
    QCOMPARE(Entries(dir.path()), existing ? QStringList{"a.txt"} : QStringList());
    if (existing)
        QCOMPARE(FileBytes(dir.filePath("a.txt")), QByteArray("old"));
}

void TestLibraryWrites::abandonedWriteIsNotPutInPlace()
{
    QTemporaryDir dir;
    ReadProgress progress;
    // The progress is abandoned before the call. Even so the outcome must be Failed and the folder
    // must stay empty, with no partial file.
    progress.abandoned = true;
    const EntryWrite write = WriteEntryFile(dir.path(), "a", "text", false, progress);
    QCOMPARE(write.outcome, EntryWrite::Outcome::Failed);
    QCOMPARE(Entries(dir.path()), QStringList());
}

void TestLibraryWrites::unreadableGroupIsListedNotEntered()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Closed/Inside"));
    QVERIFY(QDir(dir.path()).mkpath("Open/Inside"));
    // Empty permissions deny read, write and execute to everyone, so "Closed" can be neither
    // listed nor entered.
    QVERIFY(QFile::setPermissions(dir.filePath("Closed"), QFile::Permissions()));
    const QStringList groups = ListGroupFolders(dir.path());
    QVERIFY(QFile::setPermissions(dir.filePath("Closed"), kOpenFolder));
    // "Closed" is listed but its "Inside" is not. Nested groups appear as relative paths joined
    // with '/'.
    QCOMPARE(groups, QStringList({"Closed", "Open", "Open/Inside"}));
    // A folder that does not exist yields an empty list.
    QCOMPARE(ListGroupFolders(dir.filePath("missing")), QStringList());
}

QTEST_GUILESS_MAIN(TestLibraryWrites)
#include "tst_librarywrites.moc"
