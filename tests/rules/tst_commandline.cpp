/*
 * Checks how the argument list is read into one action, an optional name to copy, a paste flag,
 * arguments passed on to the toolkit, and a problem message. Each data table pairs argument lists
 * with expected results. The test functions convert the arguments to UTF-8 strings, call
 * ReadCommandLine, and require that a wrong usage carries a one-line message naming the culprit
 * while any other action carries none. The last two tests check the version line, and check that
 * the usage text names every option within a terminal's width.
 */
#include "rules/commandline.h"

#include <QTest>

#include <string>
#include <vector>

using namespace pastewren;

// Registers CommandAction so that QTest can hold it in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(pastewren::CommandAction)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void copyByName_data();
    void copyByName();
    void paste_data();
    void paste();
    void versionIsTheBuildsOwn();
    void usageNamesEveryOption();
};

void TestCommandLine::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandAction>("action");
    // For a wrong usage: what the one-line message must name.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("toolkit");

    const auto start = CommandAction::StartStrip;
    const auto pick = CommandAction::PickTemplate;
    const auto snippets = CommandAction::PickSnippet;
    const auto help = CommandAction::ShowHelp;
    const auto version = CommandAction::ShowVersion;
    const auto wrong = CommandAction::WrongUsage;
    const QStringList none;

    // With no arguments, the action is to start the strip.
    QTest::newRow("nothing") << none << start << "" << none;
    QTest::newRow("--pick") << QStringList{"--pick"} << pick << "" << none;
    QTest::newRow("--snippets") << QStringList{"--snippets"} << snippets << "" << none;
    QTest::newRow("--help") << QStringList{"--help"} << help << "" << none;
    QTest::newRow("-h") << QStringList{"-h"} << help << "" << none;
    QTest::newRow("--version") << QStringList{"--version"} << version << "" << none;

    // Repeating one option, or giving both spellings of help, is not an error.
    QTest::newRow("--pick twice") << QStringList{"--pick", "--pick"} << pick << "" << none;
    QTest::newRow("--help twice") << QStringList{"--help", "-h"} << help << "" << none;
    // Among accepted options help beats version, and version beats pick. Pick together with
    // snippets is a conflict instead.
    QTest::newRow("--help wins over --pick")
        << QStringList{"--pick", "--help"} << help << "" << none;
    QTest::newRow("--help wins over --version")
        << QStringList{"--version", "--help"} << help << "" << none;
    QTest::newRow("--version wins over --pick")
        << QStringList{"--pick", "--version"} << version << "" << none;
    QTest::newRow("--pick with --snippets")
        << QStringList{"--snippets", "--pick"} << wrong << "--pick" << none;

    // Options are matched whole, so a near miss such as --pik is unknown and is not taken as
    // --pick.
    QTest::newRow("unknown long option") << QStringList{"--pik"} << wrong << "'--pik'" << none;
    QTest::newRow("unknown short option") << QStringList{"-p"} << wrong << "'-p'" << none;
    // An unknown option is an error even beside --help, so help does not hide a typo.
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "--frobnicate"} << wrong << "'--frobnicate'" << none;
    QTest::newRow("unknown option beside --pick")
        << QStringList{"--pick", "--quiet"} << wrong << "'--quiet'" << none;
    // A single-dash option such as -platform is refused like any other unknown option.
    QTest::newRow("an option of another program")
        << QStringList{"-platform", "offscreen"} << wrong << "'-platform'" << none;
    // A value after '=' is refused for options that take none, and the message says so.
    QTest::newRow("a value given to --pick")
        << QStringList{"--pick=letter"} << wrong << "'--pick' takes no value" << none;
    QTest::newRow("a value given to --version")
        << QStringList{"--version=2"} << wrong << "'--version' takes no value" << none;

    // Plain arguments are not accepted. The stray one is quoted in the message, and it is an error
    // even before --help.
    QTest::newRow("stray argument") << QStringList{"letter"} << wrong << "'letter'" << none;
    QTest::newRow("stray argument after --pick")
        << QStringList{"--pick", "letter"} << wrong << "'letter'" << none;
    QTest::newRow("stray argument before --help")
        << QStringList{"letter.txt", "--help"} << wrong << "'letter.txt'" << none;
    // Empty, lone-dash and non-ASCII arguments are quoted exactly as given.
    QTest::newRow("empty argument") << QStringList{""} << wrong << "''" << none;
    QTest::newRow("a lone dash") << QStringList{"-"} << wrong << "'-'" << none;
    QTest::newRow("non-ASCII argument") << QStringList{"Grüße"} << wrong << "'Grüße'" << none;

    // -- ends the options and is itself dropped. Anything after it is a stray argument, even
    // --pick.
    QTest::newRow("-- alone") << QStringList{"--"} << start << "" << none;
    QTest::newRow("--pick then --") << QStringList{"--pick", "--"} << pick << "" << none;
    QTest::newRow("an option after -- is an argument")
        << QStringList{"--", "--pick"} << wrong << "'--pick'" << none;
    QTest::newRow("an argument after --") << QStringList{"--", "x"} << wrong << "'x'" << none;

    // What a desktop's session manager adds when it brings the strip back at login.
    QTest::newRow("restored session")
        << QStringList{"-session", "10d2e3f"} << start << "" << QStringList{"-session", "10d2e3f"};
    QTest::newRow("restored session, double dash")
        << QStringList{"--session", "10d2e3f"} << start << "" << QStringList{"-session", "10d2e3f"};
    QTest::newRow("restored session of a strip started by --pick")
        << QStringList{"--pick", "-session", "10d2e3f"} << start << ""
        << QStringList{"-session", "10d2e3f"};
    // A session option with no following name, or with an empty one, is a wrong usage.
    QTest::newRow("session without its name")
        << QStringList{"-session"} << wrong << "'-session' needs a session name" << none;
    QTest::newRow("session with an empty name")
        << QStringList{"-session", ""} << wrong << "'-session' needs a session name" << none;
}

void TestCommandLine::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandAction, action);
    QFETCH(QString, named);
    QFETCH(QStringList, toolkit);

    // Each argument is converted to a UTF-8 std::string, and ReadCommandLine is given a range
    // built from the vector's begin and end.
    std::vector<std::string> utf8;
    for (const QString& argument : arguments)
        utf8.push_back(argument.toStdString());
    const CommandLine line = ReadCommandLine({utf8.begin(), utf8.end()});
    QCOMPARE(line.action, action);
    QStringList toolkitRead;
    for (const std::string& argument : line.toolkitArguments)
        toolkitRead << QString::fromStdString(argument);
    QCOMPARE(toolkitRead, toolkit);
    const QString problem = QString::fromStdString(line.problem);
    // A wrong usage must name the offending text in a single-line message; any other action must
    // leave the message empty.
    if (action == CommandAction::WrongUsage) {
        QVERIFY2(problem.contains(named), qPrintable(problem));
        QVERIFY(!problem.contains(u'\n'));
    } else {
        QVERIFY(problem.isEmpty());
    }
}

void TestCommandLine::copyByName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandAction>("action");
    // The name to copy, or for a wrong usage what the one-line message must name.
    QTest::addColumn<QString>("expected");

    const auto copy = CommandAction::CopyTemplate;
    const auto snippet = CommandAction::CopySnippet;
    const auto wrong = CommandAction::WrongUsage;
    // A name of exactly kLongestCopyName characters is accepted, and one more character is
    // refused.
    const QString longest(int(kLongestCopyName), u'a');

    QTest::newRow("--copy NAME") << QStringList{"--copy", "Refund"} << copy << "Refund";
    QTest::newRow("--copy GROUP/NAME")
        << QStringList{"--copy", "Support/EU/Refund"} << copy << "Support/EU/Refund";
    QTest::newRow("--copy=NAME") << QStringList{"--copy=Dear Sir"} << copy << "Dear Sir";
    // --copy takes the next argument as its name even when it starts with dashes, so --draft here,
    // and --paste in paste_data, are names.
    QTest::newRow("a name that looks like an option")
        << QStringList{"--copy", "--draft"} << copy << "--draft";
    // --copy=NAME splits at the first '=' only, so a=b is the whole name.
    QTest::newRow("a name with '='") << QStringList{"--copy=a=b"} << copy << "a=b";
    QTest::newRow("non-ASCII name") << QStringList{"--copy", "Grüße"} << copy << "Grüße";
    QTest::newRow("the longest name") << QStringList{"--copy", longest} << copy << longest;
    QTest::newRow("--copy-snippet NAME")
        << QStringList{"--copy-snippet", "Signature"} << snippet << "Signature";
    QTest::newRow("--copy-snippet=NAME")
        << QStringList{"--copy-snippet=Sig/Short"} << snippet << "Sig/Short";
    // Naming the same text twice is allowed. Two different names, or a template and a snippet
    // together, are refused.
    QTest::newRow("the same --copy twice") << QStringList{"--copy", "A", "--copy=A"} << copy << "A";
    QTest::newRow("--help wins over --copy")
        << QStringList{"--copy", "A", "--help"} << CommandAction::ShowHelp << "";

    QTest::newRow("--copy without a name") << QStringList{"--copy"} << wrong << "'--copy' needs";
    QTest::newRow("--copy-snippet without a name")
        << QStringList{"--copy-snippet"} << wrong << "'--copy-snippet' needs";
    QTest::newRow("--copy with an empty name")
        << QStringList{"--copy", ""} << wrong << "'--copy' needs";
    QTest::newRow("--copy= with an empty name")
        << QStringList{"--copy="} << wrong << "'--copy' needs";
    QTest::newRow("a name too long")
        << QStringList{"--copy", longest + u'a'} << wrong << "'--copy'";
    QTest::newRow("two names") << QStringList{"--copy", "A", "--copy", "B"} << wrong
                               << "'--copy' copies one text";
    QTest::newRow("a template and a snippet")
        << QStringList{"--copy", "A", "--copy-snippet", "A"} << wrong << "copies one text";
    // Copying by name cannot be combined with picking, the snippet list or a restored session, and
    // the message names the option that cannot join.
    QTest::newRow("--copy with --pick")
        << QStringList{"--pick", "--copy", "A"} << wrong << "'--pick' cannot";
    QTest::newRow("--copy-snippet with --snippets")
        << QStringList{"--copy-snippet", "A", "--snippets"} << wrong << "'--snippets' cannot";
    QTest::newRow("--copy with a session")
        << QStringList{"--copy", "A", "-session", "1"} << wrong << "'-session' cannot";
    QTest::newRow("a stray argument after the name")
        << QStringList{"--copy", "A", "B"} << wrong << "'B'";
    // --copying is matched whole, not read as --copy with a tail.
    QTest::newRow("an option of a like name")
        << QStringList{"--copying", "A"} << wrong << "'--copying'";
}

void TestCommandLine::copyByName()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandAction, action);
    QFETCH(QString, expected);

    std::vector<std::string> utf8;
    for (const QString& argument : arguments)
        utf8.push_back(argument.toStdString());
    const CommandLine line = ReadCommandLine({utf8.begin(), utf8.end()});
    QCOMPARE(line.action, action);
    const QString problem = QString::fromStdString(line.problem);
    if (action == CommandAction::WrongUsage) {
        QVERIFY2(problem.contains(expected), qPrintable(problem));
        QVERIFY(!problem.contains(u'\n'));
    } else {
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // When help wins, the name is expected to be empty even though --copy A was given.
        QCOMPARE(QString::fromStdString(line.copyName),
                 action == CommandAction::ShowHelp ? QString() : expected);
    }
}

void TestCommandLine::paste_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandAction>("action");
    QTest::addColumn<bool>("paste");
    // For a wrong usage: what the one-line message must name.
    QTest::addColumn<QString>("named");

    const auto wrong = CommandAction::WrongUsage;

    // --paste only sets a flag. The action still comes from --pick, --snippets, --copy or
    // --copy-snippet, in either order.
    QTest::newRow("--pick alone copies only")
        << QStringList{"--pick"} << CommandAction::PickTemplate << false << "";
    QTest::newRow("--pick --paste")
        << QStringList{"--pick", "--paste"} << CommandAction::PickTemplate << true << "";
    QTest::newRow("--paste before --pick")
        << QStringList{"--paste", "--pick"} << CommandAction::PickTemplate << true << "";
    QTest::newRow("--snippets --paste")
        << QStringList{"--snippets", "--paste"} << CommandAction::PickSnippet << true << "";
    QTest::newRow("--copy NAME --paste")
        << QStringList{"--copy", "A", "--paste"} << CommandAction::CopyTemplate << true << "";
    QTest::newRow("--paste --copy-snippet=NAME")
        << QStringList{"--paste", "--copy-snippet=A"} << CommandAction::CopySnippet << true << "";
    QTest::newRow("--paste twice")
        << QStringList{"--pick", "--paste", "--paste"} << CommandAction::PickTemplate << true << "";
    // Help wins and leaves the paste flag false.
    QTest::newRow("--help wins over --paste")
        << QStringList{"--paste", "--help"} << CommandAction::ShowHelp << false << "";

    // --paste on its own, or beside a restored session, is wrong because it needs an action that
    // copies.
    QTest::newRow("--paste alone")
        << QStringList{"--paste"} << wrong << false << "'--paste' needs '--pick'";
    QTest::newRow("--paste with a session")
        << QStringList{"--pick", "--paste", "-session", "1"} << wrong << false << "'--paste' needs";
    QTest::newRow("a value given to --paste")
        << QStringList{"--pick", "--paste=yes"} << wrong << false << "'--paste' takes no value";
    // When pick and snippets conflict, the message names --pick rather than --paste.
    QTest::newRow("--paste with --pick and --snippets")
        << QStringList{"--pick", "--snippets", "--paste"} << wrong << false << "'--pick'";
    QTest::newRow("--paste as the name of --copy")
        << QStringList{"--copy", "--paste"} << CommandAction::CopyTemplate << false << "";
}

void TestCommandLine::paste()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandAction, action);
    QFETCH(bool, paste);
    QFETCH(QString, named);

    std::vector<std::string> utf8;
    for (const QString& argument : arguments)
        utf8.push_back(argument.toStdString());
    const CommandLine line = ReadCommandLine({utf8.begin(), utf8.end()});
    QCOMPARE(line.action, action);
    // The paste flag is checked for every row, including wrong usages, where it must be false.
    QCOMPARE(line.paste, paste);
    const QString problem = QString::fromStdString(line.problem);
    if (action == CommandAction::WrongUsage)
        QVERIFY2(problem.contains(named), qPrintable(problem));
    else
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestCommandLine::versionIsTheBuildsOwn()
{
    // The build's PASTEWREN_VERSION is joined by literal concatenation into the line "pastewren
    // VERSION" followed by a newline.
    QCOMPARE(QString::fromStdString(VersionText()),
             QStringLiteral("pastewren " PASTEWREN_VERSION "\n"));
}

void TestCommandLine::usageNamesEveryOption()
{
    // The usage bytes are decoded as UTF-8 with an explicit size, so no terminating null is relied
    // on.
    const QString usage = QString::fromUtf8(UsageText().data(), qsizetype(UsageText().size()));
    QVERIFY(usage.startsWith(QStringLiteral("Usage: pastewren ")));
    QVERIFY(usage.endsWith(u'\n'));
    // Options that take a name must appear with NAME after them, as in "--copy NAME".
    for (const char* option : {"--pick", "--snippets", "--copy NAME", "--copy-snippet NAME",
                               "--paste", "--help", "--version"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
    // The trailing newline leaves an empty last piece after the split, which passes the width
    // check.
    for (const QString& line : usage.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line)); // a terminal's width
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
