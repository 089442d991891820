/*
 * Checks the rules for the login Run value on Windows with data-driven Qt tests: each _data
 * function fills a table of rows, and its paired slot fetches every row and compares. RunValueText
 * turns a path written with forward slashes into a quoted path with backslashes, and
 * RunValueProgram takes the program back out of a value, so the first table also checks the round
 * trip between them. The last table checks which stored StartupApproved bytes allow the program to
 * start, and that the bytes StartupApprovedOn gives are themselves allowed.
 */
#include "rules/windowsrun.h"

#include <QTest>

using namespace pastewren;

class TestWindowsRun : public QObject {
    Q_OBJECT
private slots:
    void runValue_data();
    void runValue();
    void runValueProgram_data();
    void runValueProgram();
    void startupApproved_data();
    void startupApproved();
};

void TestWindowsRun::runValue_data()
{
    QTest::addColumn<QString>("programPath"); // as Qt gives it, with forward slashes
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "C:/Pastewren/pastewren.exe"
                           << "\"C:\\Pastewren\\pastewren.exe\"";
    QTest::newRow("spaces") << "C:/Program Files/Paste Wren/pastewren.exe"
                            << "\"C:\\Program Files\\Paste Wren\\pastewren.exe\"";
    // The two leading slashes of a share become two backslashes, written as four escaped ones in
    // the literal.
    QTest::newRow("network share") << "//server/team share/pastewren.exe"
                                   << "\"\\\\server\\team share\\pastewren.exe\"";
    // Non-ASCII letters and percent signs pass through unchanged: only the slashes turn and the
    // quotes are added.
    QTest::newRow("non-ASCII and percent signs") << "D:/Grüße 100%/pastewren.exe"
                                                 << "\"D:\\Grüße 100%\\pastewren.exe\"";
}

void TestWindowsRun::runValue()
{
    QFETCH(QString, programPath);
    QFETCH(QString, value);

    // The value's name does not depend on the row, but is checked in each one.
    QCOMPARE(RunValueName(), QString("Pastewren"));
    QCOMPARE(RunValueText(programPath), value);
    // Round trip: a value built from a bare path has no arguments, so taking the program out of it
    // equals the value with its quotes removed, e.g. "\"C:\\Pastewren\\pastewren.exe\"" gives
    // C:\Pastewren\pastewren.exe.
    QCOMPARE(RunValueProgram(value), QString(value).remove('"'));
}

void TestWindowsRun::runValueProgram_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("program");

    // A quoted program ends at its closing quote, so the spaces inside the quotes stay and the
    // argument after it is dropped.
    QTest::newRow("quoted, with arguments") << "\"C:\\Program Files\\x.exe\" /quiet"
                                            << "C:\\Program Files\\x.exe";
    QTest::newRow("unquoted") << "C:\\Tools\\x.exe"
                              << "C:\\Tools\\x.exe";
    // Unquoted, the expected program stops before the first space.
    QTest::newRow("unquoted, with arguments") << "C:\\Tools\\x.exe /quiet"
                                              << "C:\\Tools\\x.exe";
    // Spaces before the opening quote are skipped.
    QTest::newRow("leading spaces") << "   \"C:\\x.exe\""
                                    << "C:\\x.exe";
    // With no closing quote, the rest of the value is expected as the program, its space included.
    QTest::newRow("quote never closed") << "\"C:\\x y\\x.exe"
                                        << "C:\\x y\\x.exe";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWindowsRun::runValueProgram()
{
    QFETCH(QString, value);
    QFETCH(QString, program);

    QCOMPARE(RunValueProgram(value), program);
}

void TestWindowsRun::startupApproved_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("allows");

    // An absent value is expected to allow starting, as no switch-off is recorded.
    QTest::newRow("no value") << QByteArray() << true;
    QTest::newRow("on, as Task Manager writes it")
        << QByteArray::fromHex("020000000000000000000000") << true;
    QTest::newRow("off, with the time it was switched off")
        << QByteArray::fromHex("03000000d40d438dc83bd901") << false;
    QTest::newRow("on, the other form seen")
        << QByteArray::fromHex("060000000000000000000000") << true;
    QTest::newRow("off, the other form seen")
        << QByteArray::fromHex("0700000071c933ae16d9d101") << false;
    // Even a one-byte value must give an answer, here off.
    QTest::newRow("a single byte, off") << QByteArray::fromHex("03") << false;
}

void TestWindowsRun::startupApproved()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, allows);

    QCOMPARE(StartupApprovedAllows(bytes), allows);
    // Checked in every row: the exact bytes written to switch starting on, and that reading them
    // back allows it.
    QCOMPARE(StartupApprovedOn(), QByteArray::fromHex("020000000000000000000000"));
    QVERIFY(StartupApprovedAllows(StartupApprovedOn()));
}

// Runs without a QApplication; nothing tested here needs one.
QTEST_APPLESS_MAIN(TestWindowsRun)
#include "tst_windowsrun.moc"
