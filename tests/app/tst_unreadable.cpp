// What happens when permission bits refuse access. Run as an unprivileged user: root reads and
// writes whatever it likes.
#include "app/libraryfiles.h"
#include "app/librarylocation.h"
#include "app/templatelist.h"
#include "stripfixture.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// Changes the bits through QFile; a refused change fails the test, though QVERIFY here returns
// only from this helper, so the caller goes on.
void SetMode(const QString& path, QFile::Permissions permissions)
{
    QVERIFY(QFile::setPermissions(path, permissions));
}

// No bits at all: the owner can neither read a file nor list or enter a folder.
constexpr QFile::Permissions kNone{};
// A folder that can be listed and entered, but in which no entry can be made or removed.
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
// Full owner bits, given back at the end of a test, since what is inside a folder without write
// and execute bits cannot be deleted.
const QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

} // namespace

class TestUnreadable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unreadableFileReadsAsNothing();
    void unreadableFolderListsNothing();
    void unreadableGroupListsNothingOfItsOwn();
    void unreadableTemplateIsSaidAndNotCopied();
    void unreadableSnippetLeavesTheClipboard();
    void readOnlyProgramFolderWithoutLibrary();
    void libraryLocation_data();
    void libraryLocation();
};

void TestUnreadable::initTestCase()
{
    // Root passes permission checks whatever the bits say, so every refusal below would become a
    // read; failing here stops the whole run instead.
    if (geteuid() == 0)
        QFAIL("run as an unprivileged user: root is not refused anything");
}

void TestUnreadable::unreadableFileReadsAsNothing()
{
    StripFixture fx;
    const QString path = fx.Write("Templates/secret.txt", "hidden");
    SetMode(path, kNone);
    // The read is refused, yet the file still exists: existence needs only the folder's bits,
    // which are untouched.
    QCOMPARE(ReadFileText(path), std::nullopt);
    QVERIFY(FileExists(path));
}

void TestUnreadable::unreadableFolderListsNothing()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "a");
    // With Templates itself locked, the listing is an empty list rather than an error.
    SetMode(fx.TemplatesFolder(), kNone);
    QCOMPARE(ListTextFiles(fx.TemplatesFolder()).names, QStringList{});
    SetMode(fx.TemplatesFolder(), kOpenFolder);
}

void TestUnreadable::unreadableGroupListsNothingOfItsOwn()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "a");
    fx.Write("Templates/Locked/x.txt", "x");
    fx.Write("Templates/Locked/Inner/y.txt", "y");
    fx.Write("Templates/Open/z.txt", "z");
    // Only Locked is refused, and Inner below it is never reached; a.txt at the top and Open/z
    // beside it are still listed, without their extension.
    SetMode(fx.TemplatesFolder() + "/Locked", kNone);
    ListProgress progress;
    QCOMPARE(ListTextFiles(fx.TemplatesFolder(), &progress).names, QStringList({"a", "Open/z"}));
    // Templates and Open were listed; the refused folder is not counted.
    QCOMPARE(progress.foldersListed.load(), qint64(2));

    // The strip lists the rest, and the text of what it lists.
    frmPastewren& strip = fx.Load();
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 2);
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("z"));
    SetMode(fx.TemplatesFolder() + "/Locked", kOpenFolder);
}

void TestUnreadable::unreadableTemplateIsSaidAndNotCopied()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "first");
    const QString second = fx.Write("Templates/b.txt", "second");
    frmPastewren& strip = fx.Load();
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("first"));

    // Locked only after the strip has loaded and shown the first template, so the refusal comes
    // when the second is chosen.
    SetMode(second, kNone);
    fx.platform.clipboard = QStringLiteral("before");
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    QVERIFY(fx.Settle());
    // The field shows the fixed unreadable text, and no message box is raised.
    QCOMPARE(Controls(strip).txtComboText->FullText(), TemplateList::CannotBeReadText());
    QVERIFY(fx.platform.messages.isEmpty());
    // Copy copies neither the template shown before nor the message.
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
}

void TestUnreadable::unreadableSnippetLeavesTheClipboard()
{
    StripFixture fx;
    const QString snippet = fx.Write("Snippets/s.txt", "snippet");
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Load();
    // Runs when the strip shows its menu: the slots are filled first, and the snippet is locked
    // only then, so the refusal comes at the copy.
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        SetMode(snippet, kNone);
        Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    // A right press on the strip opens the menu, which runs the callback above.
    strip.Form_MouseDown(Qt::RightButton, PointerAtTwips(100, 100, {45, 45}));
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestUnreadable::readOnlyProgramFolderWithoutLibrary()
{
    StripFixture fx;
    // A program folder that cannot be written and holds no library; the steps below are tried so
    // that none of them makes a Templates folder beside it.
    SetMode(fx.ProgramFolder(), kReadOnlyFolder);
    frmPastewren& strip = fx.Load();
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 0);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString());

    strip.cmbSelectionList_DropDown();
    strip.Form_MouseDown(Qt::RightButton, PointerAtTwips(100, 100, {45, 45}));
    QVERIFY(fx.Settle());
    for (QAction* slot : Controls(strip).popupMenu->mnuSnippet) {
        QCOMPARE(slot->text(), QString("Not Set"));
        QVERIFY(!slot->isEnabled());
    }
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString());
    QVERIFY(!FolderExists(fx.TemplatesFolder()));
    SetMode(fx.ProgramFolder(), kOpenFolder);
}

void TestUnreadable::libraryLocation_data()
{
    QTest::addColumn<QString>("libraryFolder"); // made beside the program before it is locked
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("installed"); // the program folder is where it was installed to
    QTest::addColumn<bool>("besideProgram");

    // Taken together, the rows expect an existing Templates or Snippets folder to keep the library
    // beside the program; without one, only a writable folder that is not an install folder does.
    QTest::newRow("writable program folder") << "" << true << false << true;
    QTest::newRow("read-only, no library") << "" << false << false << false;
    QTest::newRow("read-only with Templates") << "Templates" << false << false << true;
    QTest::newRow("read-only with Snippets") << "Snippets" << false << false << true;
    QTest::newRow("installed, writable (root)") << "" << true << true << false;
    QTest::newRow("installed, with Templates") << "Templates" << true << true << true;
}

void TestUnreadable::libraryLocation()
{
    QFETCH(QString, libraryFolder);
    QFETCH(bool, writable);
    QFETCH(bool, installed);
    QFETCH(bool, besideProgram);

    QTemporaryDir home;
    StripFixture fx;
    if (!libraryFolder.isEmpty())
        QVERIFY(QDir(fx.ProgramFolder()).mkdir(libraryFolder));
    if (!writable)
        SetMode(fx.ProgramFolder(), kReadOnlyFolder);

    const QString userData = home.filePath("data/pastewren");
    const LibraryLocation location = ChooseLibraryLocation(
        fx.ProgramFolder(), userData,
        {"/usr/bin", installed ? fx.ProgramFolder() + "/." : "/usr/local/bin"});
    QCOMPARE(location.programFolder, fx.ProgramFolder());
    QCOMPARE(location.root, besideProgram ? fx.ProgramFolder() : userData);
    // The user data folder is made exactly when the library is put there.
    QCOMPARE(FolderExists(userData), !besideProgram);
    SetMode(fx.ProgramFolder(), kOpenFolder);
}

QTEST_MAIN(TestUnreadable)
#include "tst_unreadable.moc"
