/*
 * Checks how a program path becomes the Exec value of an autostart desktop entry and how an Exec
 * value splits back into arguments. It also checks the entry text that is written, which paths can
 * be written at all, and how an existing entry is read for its enabled state and its program. The
 * execValue and pathsAnEntryCanName rows send each path through writing and then splitting, so
 * quoting and splitting must stay exact inverses.
 */
#include "rules/autostartentry.h"

#include <QTest>

using namespace pastewren;

class TestAutostartEntry : public QObject {
    Q_OBJECT
private slots:
    void execValue_data();
    void execValue();
    void execArguments_data();
    void execArguments();
    void entryText();
    void pathsAnEntryCanName_data();
    void pathsAnEntryCanName();
    void reading_data();
    void reading();
};

void TestAutostartEntry::execValue_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("execValue"); // as it stands in the file, after "Exec="

    QTest::newRow("plain") << "/opt/pastewren/pastewren"
                           << "\"/opt/pastewren/pastewren\"";
    QTest::newRow("spaces") << "/home/kay/My Programs/pastewren"
                            << "\"/home/kay/My Programs/pastewren\"";
    // There are two layers of escaping: Exec quoting puts a backslash before the quote, and
    // string-value escaping then doubles that backslash, so the file holds \\" for each quote.
    QTest::newRow("double quote") << "/home/kay/\"best\"/pastewren"
                                  << "\"/home/kay/\\\\\"best\\\\\"/pastewren\"";
    // A backslash is quoted (\\), then escaped as a string value: four in the file.
    QTest::newRow("backslash") << "/home/kay/a\\b/pastewren"
                               << "\"/home/kay/a\\\\\\\\b/pastewren\"";
    // Dollar and backtick get the same two layers as a quote, which leaves \\$ and \\` in the
    // file.
    QTest::newRow("dollar") << "/home/kay/$HOME/pastewren"
                            << "\"/home/kay/\\\\$HOME/pastewren\"";
    QTest::newRow("backtick") << "/home/kay/`id`/pastewren"
                              << "\"/home/kay/\\\\`id\\\\`/pastewren\"";
    // Percent signs are doubled so that a launcher reads neither them nor a look-alike such as %U
    // as field codes.
    QTest::newRow("percent") << "/home/kay/100% sure/pastewren"
                             << "\"/home/kay/100%% sure/pastewren\"";
    QTest::newRow("field code look-alike") << "/home/kay/%U/pastewren"
                                           << "\"/home/kay/%%U/pastewren\"";
    // Inside double quotes these characters need no escape and are written as they are.
    QTest::newRow("single quote and shell characters")
        << "/home/kay/Kay's (old) <copy> & more; #1 *?|~/pastewren"
        << "\"/home/kay/Kay's (old) <copy> & more; #1 *?|~/pastewren\"";
    QTest::newRow("non-ASCII") << "/home/kay/Grüße ✓/pastewren"
                               << "\"/home/kay/Grüße ✓/pastewren\"";
    // Newline and tab are written as the string escapes \n and \t, never as raw characters, so the
    // value stays on one line of the file.
    QTest::newRow("newline and tab") << "/home/kay/a\nb\tc/pastewren"
                                     << "\"/home/kay/a\\nb\\tc/pastewren\"";
}

void TestAutostartEntry::execValue()
{
    QFETCH(QString, programPath);
    QFETCH(QString, execValue);

    // Each path is checked three ways: the value written for it, the split of that value, and the
    // reading of a whole generated entry.
    QCOMPARE(DesktopExecValue(programPath), execValue);
    // A launcher's reading of it is the path again, alone.
    QCOMPARE(DesktopExecArguments(execValue), QStringList{programPath});
    const AutostartEntryReading reading = ReadAutostartEntry(AutostartEntryText(programPath));
    QVERIFY(reading.enabled);
    QCOMPARE(reading.program, programPath);
}

void TestAutostartEntry::execArguments_data()
{
    QTest::addColumn<QString>("execValue");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a name looked up in PATH") << "pastewren" << QStringList{"pastewren"};
    QTest::newRow("arguments and a field code")
        << "/usr/bin/pastewren --quiet %U" << QStringList{"/usr/bin/pastewren", "--quiet"};
    QTest::newRow("quoted path and a field code")
        << "\"/a b/pastewren\" %f" << QStringList{"/a b/pastewren"};
    QTest::newRow("single quotes, as launchers accept")
        << "'/a b/pastewren'" << QStringList{"/a b/pastewren"};
    // The C++ literal puts two backslashes in the value. String unescaping leaves one, which then
    // keeps the space inside the argument.
    QTest::newRow("a backslash before a space, as a shell writes it")
        << "/a\\\\ b/pastewren" << QStringList{"/a b/pastewren"};
    // The string escape \s becomes a space before splitting, so outside quotes it separates
    // arguments.
    QTest::newRow("string escape \\s splits an unquoted line")
        << "/a\\sb/pastewren" << QStringList{"/a", "b/pastewren"};
    QTest::newRow("a program started through another")
        << "env LANG=C /opt/pastewren" << QStringList{"env", "LANG=C", "/opt/pastewren"};
    // %% gives one percent sign, inside quotes too, while the code %c is dropped and joins a and
    // b.
    QTest::newRow("percent signs") << "100%% \"%%d\" a%cb" << QStringList{"100%", "%d", "ab"};
    QTest::newRow("an empty quoted argument stays") << "p \"\"" << QStringList{"p", ""};
    QTest::newRow("tabs and repeated spaces") << "  p \t  q  " << QStringList{"p", "q"};
    // A quote that is never closed runs to the end of the value and still yields its argument.
    QTest::newRow("quote never closed") << "\"/a b/pastewren" << QStringList{"/a b/pastewren"};
    // A trailing backslash with nothing to escape stays as a literal character.
    QTest::newRow("backslash at the end") << "p\\" << QStringList{"p\\"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestAutostartEntry::execArguments()
{
    QFETCH(QString, execValue);
    QFETCH(QStringList, arguments);

    QCOMPARE(DesktopExecArguments(execValue), arguments);
}

void TestAutostartEntry::entryText()
{
    // The keys must come in this order with a newline after each. A hidden entry differs only by a
    // Hidden=true line appended last, and reading it back gives disabled.
    QCOMPARE(AutostartEntryName(), QString("org.example.Pastewren.desktop"));
    const QString entry = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Pastewren\n"
                          "Exec=\"/opt/Paste Wren/pastewren\"\n"
                          "Icon=org.example.Pastewren\n"
                          "Terminal=false\n";
    QCOMPARE(AutostartEntryText("/opt/Paste Wren/pastewren"), entry);
    QCOMPARE(AutostartEntryText("/opt/Paste Wren/pastewren", true), entry + "Hidden=true\n");
    QVERIFY(!ReadAutostartEntry(AutostartEntryText("/opt/pastewren", true)).enabled);
}

void TestAutostartEntry::pathsAnEntryCanName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("named");

    QTest::newRow("plain") << "/opt/Pastewren/pastewren" << true;
    QTest::newRow("quotes, dollar, backslash, accents, emoji")
        << QString::fromUtf8("/home/kay/Paste \"Wren\" $HOME a\\b \u00fc\U0001F600/pastewren")
        << true;
    // Line feed, tab and carriage return can be named. The other control characters, escape and
    // delete in the rows below cannot.
    QTest::newRow("a line feed, a tab, a carriage return, which escapes hold")
        << "/opt/a\nb\tc\rd/pastewren" << true;
    QTest::newRow("a control character") << "/opt/a\x01b/pastewren" << false;
    QTest::newRow("an escape character") << "/opt/a\x1b[31mb/pastewren" << false;
    QTest::newRow("delete") << "/opt/a\x7f/pastewren" << false;
    // A null QString counts as a path that cannot be named.
    QTest::newRow("no path: its name was no text") << QString() << false;
}

void TestAutostartEntry::pathsAnEntryCanName()
{
    QFETCH(QString, path);
    QFETCH(bool, named);
    QCOMPARE(EntryCanName(path), named);
    // What an entry can name, it names exactly.
    if (named)
        QCOMPARE(DesktopExecArguments(DesktopExecValue(path)), QStringList{path});
}

void TestAutostartEntry::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("program");

    const QString head = "[Desktop Entry]\nType=Application\nName=Pastewren\nExec=/p/pastewren\n";
    QTest::newRow("no switch at all") << head << true << "/p/pastewren";
    QTest::newRow("hidden (XDG, KDE's and Xfce's settings)") << head + "Hidden=true\n"
                                                             << false << "/p/pastewren";
    // Hidden is honoured when its value is written True, so the value comparison ignores case.
    QTest::newRow("hidden, as KDE also reads it") << head + "Hidden=True\n"
                                                  << false << "/p/pastewren";
    QTest::newRow("not hidden") << head + "Hidden=false\n" << true << "/p/pastewren";
    // The desktop-specific Autostart-enabled keys switch the entry off with false and leave it on
    // with true.
    QTest::newRow("switched off by GNOME's tools") << head + "X-GNOME-Autostart-enabled=false\n"
                                                   << false << "/p/pastewren";
    QTest::newRow("switched on by GNOME's tools") << head + "X-GNOME-Autostart-enabled=true\n"
                                                  << true << "/p/pastewren";
    QTest::newRow("switched off by MATE's settings") << head + "X-MATE-Autostart-enabled=false\n"
                                                     << false << "/p/pastewren";
    // Hidden=true wins over a desktop-specific switch that says true.
    QTest::newRow("GNOME's switch on, hidden all the same")
        << head + "X-GNOME-Autostart-enabled=true\nHidden=true\n"
        << false << "/p/pastewren";
    // Spaces around the equals sign and CR LF line ends do not hide a key.
    QTest::newRow("spaces around the equals sign") << head + "Hidden = true\n"
                                                   << false << "/p/pastewren";
    QTest::newRow("CR LF line ends")
        << QString(head + "Hidden=true\n").replace("\n", "\r\n") << false << "/p/pastewren";
    // When a key repeats, the later line overrides the earlier one.
    QTest::newRow("the last of a key counts") << head + "Hidden=true\nHidden=false\n"
                                              << true << "/p/pastewren";
    QTest::newRow("a comment switches nothing") << head + "#Hidden=true\n"
                                                << true << "/p/pastewren";
    // Only the bare key counts; a localized Hidden[de] is ignored.
    QTest::newRow("a translation is not the key") << head + "Hidden[de]=true\n"
                                                  << true << "/p/pastewren";
    // Only keys inside the [Desktop Entry] group are read, so another group's Hidden and Exec, and
    // keys before any group, change nothing.
    QTest::newRow("keys of another group")
        << head + "[Desktop Action quiet]\nHidden=true\nExec=/other\n"
        << true << "/p/pastewren";
    QTest::newRow("keys before any group") << "Hidden=true\n" + head << true << "/p/pastewren";
    QTest::newRow("another copy's entry")
        << "[Desktop Entry]\nExec=\"/home/kay/Other Copy/pastewren\"\n"
        << true << "/home/kay/Other Copy/pastewren";
    // The program is the first argument of the Exec value; options and field codes after it are
    // not part of it.
    QTest::newRow("arguments after the program") << "[Desktop Entry]\nExec=pastewren --quiet %U\n"
                                                 << true << "pastewren";
    // With no Exec line, no entry group or an empty file, the entry reads as enabled with an empty
    // program.
    QTest::newRow("no Exec line") << "[Desktop Entry]\nType=Application\n" << true << "";
    QTest::newRow("no entry group") << "Exec=/p/pastewren\n" << true << "";
    QTest::newRow("empty file") << "" << true << "";
}

void TestAutostartEntry::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, program);

    const AutostartEntryReading reading = ReadAutostartEntry(text);
    QCOMPARE(reading.enabled, enabled);
    QCOMPARE(reading.program, program);
}

QTEST_APPLESS_MAIN(TestAutostartEntry)
#include "tst_autostartentry.moc"
