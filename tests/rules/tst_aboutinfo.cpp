/*
 * Checks the about text, product page and mail link against exact strings, and checks that the
 * reported program version matches the version the build defines.
 */
#include "rules/aboutinfo.h"

#include <QTest>

using namespace pastewren;

class TestAboutInfo : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void versionComesFromTheBuild();
};

void TestAboutInfo::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("About text, release 1.0.0")
        << AboutText({1, 0, 0})
        << QString("                  Pastewren by KZ ver 1.0.0\r\n"
                   "Kay Zeller - kz@example.org\r\n"
                   "          www.example.org/pastewren\r\n"
                   "                      Bristol, UK");
    // section keeps only the first line, so this row checks that 2.10.7 is printed as plain
    // decimals with no padding.
    QTest::newRow("About text, numbers in plain decimal")
        << AboutText({2, 10, 7}).section("\r\n", 0, 0)
        << QString("                  Pastewren by KZ ver 2.10.7");
    QTest::newRow("product page") << ProductPageUrl() << "http://www.example.org/pastewren";
    QTest::newRow("mail URL")
        << MailUrl()
        << "mailto:KZ Pastewren<kz@example.org>"
           "?Subject=SPAM FILTER: Do not change this subject line 4817"
           "&Body=The subject line must contain the spam filter code number 4817";
}

void TestAboutInfo::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestAboutInfo::versionComesFromTheBuild()
{
    const ProgramVersion version = CurrentVersion();
    // The three parts are joined with dots so they can be compared with the PASTEWREN_VERSION
    // string the build passes in.
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision),
             QStringLiteral(PASTEWREN_VERSION));
}

QTEST_GUILESS_MAIN(TestAboutInfo)
#include "tst_aboutinfo.moc"
