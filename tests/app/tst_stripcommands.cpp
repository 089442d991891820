/*
 * Checks which signal StripCommands sends for each strip command, given the state of the
 * LibraryReader it is built on. A folder can be stopped through GatedAccess and then either time
 * out under a short patience or answer late once resumed. Each emitted signal is logged as a line
 * of text. After the reader is idle, that log is compared, ignoring order, with the row's expected
 * lines. Rows that repeat a command while a folder is slow expect a single open.
 */
#include "app/stripcommands.h"
#include "gatedaccess.h"

#include <QMetaEnum>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;
using namespace std::chrono_literals;

class TestStripCommands : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
};

void TestStripCommands::commands_data()
{
    QTest::addColumn<QStringList>("asked"); // the commands, in order
    QTest::addColumn<QString>("stopped");   // the folder that does not answer, if any
    QTest::addColumn<bool>("answersLate");  // it answers after all, before the patience runs out
    QTest::addColumn<bool>("helpThere");    // the help file is in the program folder
    QTest::addColumn<bool>("located");      // the library has been found before
    QTest::addColumn<QStringList>("told");  // what the strip is told to do, in any order

    // The folder paths in the expected lines are the ones GatedAccess reports.
    const QString help = "help /share/Pastewren Help.hlp";
    QTest::newRow("Templates folder, opened once it is there")
        << QStringList{"templates"} << "" << false << false << true
        << QStringList{"open /share/Templates"};
    QTest::newRow("Templates folder not answering")
        << QStringList{"templates"} << "Templates" << false << false << true
        << QStringList{"not answering Templates"};
    QTest::newRow("Templates folder asked twice while it is slow: opened once")
        << QStringList{"templates", "templates"} << "Templates" << true << false << true
        << QStringList{"open /share/Templates"};
    QTest::newRow("help opened once the program folder answered")
        << QStringList{"help"} << "" << false << true << true << QStringList{help};
    QTest::newRow("help missing") << QStringList{"help"} << "" << false << false << true
                                  << QStringList{"help missing"};
    QTest::newRow("program folder not answering")
        << QStringList{"help"} << "program" << false << true << true
        << QStringList{"not answering Program"};
    QTest::newRow("help asked twice while the program folder is slow: opened once")
        << QStringList{"help", "help"} << "program" << true << true << true << QStringList{help};
    QTest::newRow("help while the Templates folder does not answer")
        << QStringList{"templates", "help"} << "Templates" << false << true << true
        << QStringList{help, "not answering Templates"};
    QTest::newRow("Snippets folder, opened at once")
        << QStringList{"snippets"} << "" << false << false << true
        << QStringList{"open /share/Snippets"};
    QTest::newRow("Snippets folder before the library is found")
        << QStringList{"snippets"} << "" << false << false << false
        << QStringList{"not answering Snippets"};
}

void TestStripCommands::commands()
{
    QFETCH(QStringList, asked);
    QFETCH(QString, stopped);
    QFETCH(bool, answersLate);
    QFETCH(bool, helpThere);
    QFETCH(bool, located);
    QFETCH(QStringList, told);

    auto access = std::make_shared<GatedAccess>();
    const QString programFolder = access->Where().programFolder;
    if (helpThere)
        access->Put(programFolder, "Pastewren Help.hlp", QString());
    // Only a stopped folder that never answers in time times out. Rows that answer late keep the
    // long patience, so the answer that arrives after Resume is still accepted.
    const bool timesOut = !stopped.isEmpty() && !answersLate;
    // Patience enough for a loaded machine, but for what is to time out.
    LibraryReader library(access, 600000ms);
    StripCommands commands(library);
    QStringList said;
    connect(&commands, &StripCommands::openFolder, this,
            [&](const QString& folder) { said << "open " + folder; });
    connect(&commands, &StripCommands::openHelp, this,
            [&](const QString& file) { said << "help " + file; });
    connect(&commands, &StripCommands::helpMissing, this, [&] { said << "help missing"; });
    connect(&commands, &StripCommands::folderNotAnswering, this, [&](LibraryReader::Folder folder) {
        said << QString("not answering ") +
                    QMetaEnum::fromType<LibraryReader::Folder>().valueToKey(int(folder));
    });
    // When "located" is false, Locate is never called. The Snippets row then expects not
    // answering.
    if (located) {
        library.Locate();
        QTRY_VERIFY(library.IsIdle());
    }

    // "program" selects the program folder. Any other non-empty value selects the Templates
    // folder.
    const QString stoppedFolder = stopped == "program" ? programFolder
                                  : stopped.isEmpty()  ? QString()
                                                       : access->Templates();
    if (!stoppedFolder.isEmpty())
        access->Stop(stoppedFolder);
    for (const QString& command : std::as_const(asked)) {
        const QString folder = command == "help" ? "program" : "Templates";
        // Patience is set before each command. In the "templates, help" row with Templates stopped
        // and not late, the templates command gets 50 ms because "Templates" equals stopped. The
        // help command gets 600000 ms because its folder "program" does not.
        library.SetPatience(timesOut && folder == stopped ? 50ms : 600000ms);
        if (command == "templates")
            commands.OpenTemplatesFolder();
        else if (command == "help")
            commands.OpenHelp();
        else
            commands.OpenSnippetsFolder();
    }
    if (timesOut)
        QTRY_COMPARE(said.size(), told.size());
    if (!stoppedFolder.isEmpty()) {
        // In late rows, exactly one call must be held at the stopped folder before Resume; the
        // repeated command must not add a second.
        if (answersLate)
            QTRY_VERIFY(access->Waiting(stoppedFolder) == 1); // the first is under way
        access->Resume(stoppedFolder);
    }
    // Waiting for idle lets answers released by Resume arrive before the log is compared.
    QTRY_VERIFY(library.IsIdle());

    // Signals about different folders may arrive in any order, so both lists are sorted.
    said.sort();
    told.sort();
    QCOMPARE(said, told);
}

QTEST_MAIN(TestStripCommands)
#include "tst_stripcommands.moc"
