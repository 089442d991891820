/*
 * Data-driven Qt tests of CheckEntryName, which returns the first EntryNameProblem for a proposed
 * entry name, and SuggestEntryName, which builds a name from a text. The first table covers
 * forbidden and control characters, trailing dots and spaces, reserved device names and a length
 * limit in UTF-8 bytes. The second table covers taking the first non-blank line, replacing refused
 * characters, trimming, prefixing reserved names and cutting to length. Every non-empty suggestion
 * must also pass CheckEntryName.
 */
#include "rules/entryname.h"

#include <QTest>

using namespace pastewren;

// Lets EntryNameProblem be a QTest column.
Q_DECLARE_METATYPE(pastewren::EntryNameProblem)

class TestEntryName : public QObject {
    Q_OBJECT
private slots:
    void checkEntryName_data();
    void checkEntryName();
    void suggestEntryName_data();
    void suggestEntryName();
};

void TestEntryName::checkEntryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryNameProblem>("problem");

    using P = EntryNameProblem;
    QTest::newRow("plain") << "Refund" << P::None;
    QTest::newRow("dots inside") << "v1.2 final" << P::None;
    QTest::newRow("non-ASCII") << "Grüße aus Köln ✓" << P::None;
    QTest::newRow("outside the BMP") << "Party 🎉" << P::None;
    QTest::newRow("hidden") << ".notes" << P::None;
    QTest::newRow("empty") << "" << P::Empty;
    // One row for each of the nine forbidden characters, set between "a" and "b" and named after
    // the resulting string.
    for (const QChar c : QStringView(u"<>:\"/\\|?*"))
        QTest::addRow("%s", qPrintable(QStringLiteral("a%1b").arg(c)))
            << QString("a%1b").arg(c) << P::ForbiddenCharacter;
    QTest::newRow("tab") << "a\tb" << P::ControlCharacter;
    QTest::newRow("line break") << "a\nb" << P::ControlCharacter;
    QTest::newRow("NUL") << QString(QChar(0)) + "a" << P::ControlCharacter;
    QTest::newRow("DEL") << "a\x7F" << P::ControlCharacter;
    QTest::newRow("C1 control") << QString("a") + QChar(0x85) << P::ControlCharacter;
    // Surrogates without a partner are reported as control characters, while a complete pair, as
    // in the emoji row above, is accepted.
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83C) << P::ControlCharacter;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDF89)) + "a" << P::ControlCharacter;
    QTest::newRow("trailing dot") << "notes." << P::TrailingDotOrSpace;
    QTest::newRow("trailing space") << "notes " << P::TrailingDotOrSpace;
    // "." and ".." end in a dot, so they fall under the trailing-dot rule rather than a rule of
    // their own.
    QTest::newRow("dot alone") << "." << P::TrailingDotOrSpace;
    QTest::newRow("dot dot") << ".." << P::TrailingDotOrSpace;
    QTest::newRow("leading space") << " notes" << P::LeadingSpace;
    QTest::newRow("CON") << "CON" << P::ReservedName;
    QTest::newRow("con, lower case") << "con" << P::ReservedName;
    QTest::newRow("con.txt") << "con.txt" << P::ReservedName;
    // Reserved names are matched ignoring case and with everything from the first dot removed, so
    // an extension does not free them.
    QTest::newRow("Com1.backup") << "Com1.backup" << P::ReservedName;
    QTest::newRow("PRN") << "PRN" << P::ReservedName;
    QTest::newRow("aux.a.b") << "aux.a.b" << P::ReservedName;
    QTest::newRow("Nul") << "Nul" << P::ReservedName;
    QTest::newRow("COM9") << "COM9" << P::ReservedName;
    QTest::newRow("lpt1") << "lpt1" << P::ReservedName;
    QTest::newRow("LPT9.log") << "LPT9.log" << P::ReservedName;
    // A superscript one after COM counts as a device number; COM0 and COM10 below do not.
    QTest::newRow("COM superscript one") << QString("COM") + QChar(0xB9) << P::ReservedName;
    QTest::newRow("con with spaces before the dot") << "con .txt" << P::ReservedName;
    QTest::newRow("COM0 is free") << "COM0" << P::None;
    QTest::newRow("COM10 is free") << "COM10" << P::None;
    QTest::newRow("LPT is free") << "LPT" << P::None;
    QTest::newRow("console is free") << "console" << P::None;
    QTest::newRow("CON inside a name is free") << "My CON" << P::None;
    // The limit is in UTF-8 bytes: 251 is accepted, and 126 copies of U+00E9, two bytes each, make
    // 252 and are too long.
    QTest::newRow("251 bytes is the longest") << QString(251, 'a') << P::None;
    QTest::newRow("252 bytes") << QString(252, 'a') << P::TooLong;
    QTest::newRow("126 two-byte characters") << QString(126, QChar(0xE9)) << P::TooLong;
}

void TestEntryName::checkEntryName()
{
    QFETCH(QString, name);
    QFETCH(EntryNameProblem, problem);
    QCOMPARE(CheckEntryName(name), problem);
}

void TestEntryName::suggestEntryName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("first line") << "Dear customer,\r\nthank you"
                                << "Dear customer,";
    // Blank lines are skipped, and spaces and tabs around the chosen line are trimmed.
    QTest::newRow("first line that holds more than spaces") << "\n  \t\r\n  Refund policy  \nmore"
                                                            << "Refund policy";
    QTest::newRow("one line, no break") << "Hello"
                                        << "Hello";
    // Each run of refused characters and spaces becomes one space: "Re: <order>" gives "Re order".
    QTest::newRow("refused characters become one space") << "Re: <order> 12/34 | ok?"
                                                         << "Re order 12 34 ok";
    QTest::newRow("tabs inside") << "a\t\tb"
                                 << "a b";
    QTest::newRow("trailing dots go") << "Thanks..."
                                      << "Thanks";
    QTest::newRow("leading dots go") << "...and more"
                                     << "and more";
    // A reserved name is kept but prefixed with an underscore so it passes the check.
    QTest::newRow("a reserved name gets a prefix") << "con"
                                                   << "_con";
    QTest::newRow("a reserved name with an extension") << "COM1.txt"
                                                       << "_COM1.txt";
    QTest::newRow("cut to 64 characters") << QString(70, 'x') + "\nsecond" << QString(64, 'x');
    // Cutting at 64 characters leaves 63 x's and a space, and the trailing space is then dropped.
    QTest::newRow("cut before a trailing space") << QString(63, 'x') + " yz" << QString(63, 'x');
    // Each emoji is one character but four UTF-8 bytes: 62 make 248 bytes, while 63 would make
    // 252, over the 251-byte limit.
    QTest::newRow("a pair of surrogates counts as one")
        << QString("🎉").repeated(70) << QString("🎉").repeated(62);
    QTest::newRow("nothing but refused characters") << "***\n???"
                                                    << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("spaces only") << " \n\t\n"
                                 << "";
}

void TestEntryName::suggestEntryName()
{
    QFETCH(QString, text);
    QFETCH(QString, suggested);
    const QString name = SuggestEntryName(text);
    QCOMPARE(name, suggested);
    // An empty suggestion means no usable name, so it is not checked.
    if (!name.isEmpty())
        QCOMPARE(CheckEntryName(name), EntryNameProblem::None);
}

QTEST_GUILESS_MAIN(TestEntryName)
#include "tst_entryname.moc"
