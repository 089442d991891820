/*
 * Checks what each menu command asks of the platform. The folder, Help, website and email items
 * make exactly one shell request with a fixed verb, file and directory. The template folder is
 * made again when it has gone, and Help opens the first help file it finds or reports that none is
 * there. About shows a message and makes no request. Each test builds a StripFixture, clicks a
 * handler or triggers an item from inside the platform's popup-menu callback, waits with Settle,
 * and then reads what the FakePlatform recorded.
 */
#include "rules/aboutinfo.h"
#include "stripfixture.h"
#include "window/popupmenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

class TestMenuCommands : public QObject {
    Q_OBJECT
private slots:
    void shellRequests_data();
    void shellRequests();
    void templateFolderIsCreatedBeforeItOpens();
    void helpOpensTheFirstHelpFound_data();
    void helpOpensTheFirstHelpFound();
    void missingHelpFileIsReported();
    void aboutBox();
};

void TestMenuCommands::shellRequests_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("verb");
    // Placeholders, because those paths are only known once a fixture exists.
    QTest::addColumn<QString>("file");      // "<program>" stands for the program folder
    QTest::addColumn<QString>("directory"); // "<cwd>" for the process's current directory

    const QString sep = QDir::separator();
    QTest::newRow("Snippets Folder") << "mnuSnippetsFolder"
                                     << "Open"
                                     << "<program>" + sep + "Snippets"
                                     << "<program>" + sep + "Snippets";
    QTest::newRow("Template Folder") << "mnuTemplateFolder"
                                     << "Open"
                                     << "<program>" + sep + "Templates"
                                     << "<program>" + sep + "Templates";
    // Help's verb is lower-case "open", unlike the other items' "Open", and the comparison is
    // exact.
    QTest::newRow("Help") << "mnuPastewrenHelp"
                          << "open"
                          << "<program>" + sep + "Pastewren Help.hlp"
                          << "<cwd>";
    QTest::newRow("Visit Website") << "mnuVisitWebsite"
                                   << "Open" << ProductPageUrl() << "<cwd>";
    QTest::newRow("Email Author") << "mnuEmailAuthor"
                                  << "Open" << MailUrl() << "<cwd>";
}

void TestMenuCommands::shellRequests()
{
    QFETCH(QString, item);
    QFETCH(QString, verb);
    QFETCH(QString, file);
    QFETCH(QString, directory);

    StripFixture fx;
    // A help file in the program folder, so Help makes a request instead of reporting a missing
    // file.
    fx.Write("Pastewren Help.hlp", "help");
    frmPastewren& strip = fx.Load();
    // Runs while the menu is shown; Settle comes first so the item is in its loaded state, and
    // then it is found by object name.
    fx.platform.onPopupMenu = [&](QMenu* menu) {
        QVERIFY(fx.Settle());
        menu->findChild<QAction*>(item)->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, PointerAtTwips(1200, 150, {45, 45}));
    QVERIFY(fx.Settle());

    // Expands the placeholders to the fixture's program folder and the fake platform's current
    // directory.
    const auto expand = [&](QString text) {
        return text.replace("<program>", fx.ProgramFolder())
            .replace("<cwd>", fx.platform.currentDirectory);
    };
    QCOMPARE(fx.platform.shellRequests.size(), 1);
    const ShellRequest& request = fx.platform.shellRequests.first();
    QCOMPARE(request.owner, &strip);
    QCOMPARE(request.verb, verb);
    QCOMPARE(request.file, expand(file));
    QCOMPARE(request.parameters, QString());
    QCOMPARE(request.directory, expand(directory));
    QCOMPARE(request.showCommand, 1);
    // A request that succeeds shows no message.
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestMenuCommands::templateFolderIsCreatedBeforeItOpens()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    // The folder is removed after Load, so the click has to make it again before it asks the shell
    // to open it.
    QVERIFY(QDir(fx.TemplatesFolder()).removeRecursively());
    strip.mnuTemplateFolder_Click();
    QVERIFY(fx.Settle());
    QVERIFY(QDir(fx.TemplatesFolder()).exists());
    QCOMPARE(fx.platform.shellRequests.size(), 1);
}

void TestMenuCommands::helpOpensTheFirstHelpFound_data()
{
    // Files under a folder that holds the program folder ("bin") and the documentation folder
    // an installation puts beside it; the help that Help must open.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened");
    // Paths relative to the temporary root.
    const QString page = "bin/pastewren-help.html";
    const QString installed = "share/doc/pastewren/pastewren-help.html";
    QTest::newRow("the page beside the program") << QStringList{page} << page;
    // When both are present in bin, the .hlp file wins over the page.
    QTest::newRow("a Windows Help file kept there comes first")
        << QStringList{page, "bin/Pastewren Help.hlp"} << "bin/Pastewren Help.hlp";
#if !defined(Q_OS_WIN)
    QTest::newRow("installed: the documentation folder") << QStringList{installed} << installed;
    QTest::newRow("a page beside the program before the installed one")
        << QStringList{installed, page} << page;
#endif
}

void TestMenuCommands::helpOpensTheFirstHelpFound()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& file : std::as_const(files)) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).path()));
        QFile help(root.filePath(file));
        QVERIFY(help.open(QIODevice::WriteOnly));
    }
    // bin is made even when no row puts a file in it, because it is the folder handed to the
    // library.
    QVERIFY(QDir(root.path()).mkpath("bin"));
    StripFixture fx;
    // The strip is built on a FileSystemAccess given the native bin path and the fixture's program
    // folder, so the help search starts from bin.
    frmPastewren& strip =
        fx.Start(std::make_shared<FileSystemAccess>(LibraryLocation{
                     QDir::toNativeSeparators(root.filePath("bin")), fx.ProgramFolder()}),
                 std::chrono::seconds(10));
    QVERIFY(fx.Settle());
    strip.mnuPastewrenHelp_Click();
    QVERIFY(fx.Settle());

    QVERIFY(fx.platform.messages.isEmpty());
    QCOMPARE(fx.platform.shellRequests.size(), 1);
    const ShellRequest& request = fx.platform.shellRequests.first();
    QCOMPARE(request.verb, QString("open"));
    // The request carries a native path.
    QCOMPARE(request.file, QDir::toNativeSeparators(root.filePath(opened)));
}

void TestMenuCommands::missingHelpFileIsReported()
{
    StripFixture fx;
    // Show rather than Load, so the test can check afterwards that the strip is still visible
    // after the message.
    frmPastewren& strip = fx.Show();
    strip.mnuPastewrenHelp_Click();
    QVERIFY(fx.Settle());

    QVERIFY(fx.platform.shellRequests.isEmpty());
    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& message = fx.platform.messages.first();
    QCOMPARE(
        message.text,
        QString("The Pastewren Help file is missing from the program folder. Cannot continue."));
    QCOMPARE(message.title, QString("Help file missing"));
    // A stop icon with only an OK button.
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Stop);
    QVERIFY(strip.isVisible()); // the program carries on
}

void TestMenuCommands::aboutBox()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    strip.mnuAbout_Click();

    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& message = fx.platform.messages.first();
    // The text must be exactly what AboutText builds from the current version.
    QCOMPARE(message.text, AboutText(CurrentVersion()));
    QVERIFY(message.title.contains("Pastewren"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::None);
    QVERIFY(fx.platform.shellRequests.isEmpty());
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
