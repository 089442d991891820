// Files from systems whose 8-bit code page is not Western: decoded with that page.
#include "app/codepage_posix.h"

#include <QTest>

using namespace pastewren;

class TestCodePages : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
};

void TestCodePages::decode_data()
{
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ISO-8859-15 euro sign")
        << QByteArray("ISO-8859-15") << QByteArray("5 \xA4") << QString::fromUtf8("5 €");
    // Four bytes give four letters, so the expected text is only the first four of the word.
    QTest::newRow("KOI8-R Cyrillic") << QByteArray("KOI8-R") << QByteArray("\xD0\xD2\xC9\xD7")
                                     << QString::fromUtf8("привет").left(4);
    // Carriage return and line feed come out unchanged.
    QTest::newRow("Windows-1251, line breaks kept")
        << QByteArray("CP1251") << QByteArray("\xC4\xE0\r\n") << QString::fromUtf8("Да\r\n");
    // A byte the page leaves undefined keeps the character with the same Latin-1 code, not a
    // replacement character.
    QTest::newRow("undefined byte keeps its Latin-1 value") << QByteArray("ISO-8859-7")
                                                            << QByteArray("a\xAE"
                                                                          "b")
                                                            << QString::fromUtf8("a®b");
    // A codeset name the decoder does not know falls back to Windows-1252 rather than failing.
    QTest::newRow("unknown code page reads as Windows-1252")
        << QByteArray("NO-SUCH-PAGE") << QByteArray("\x93x\x94") << QString::fromUtf8("“x”");
    // No bytes give an empty string, whatever the page.
    QTest::newRow("empty") << QByteArray("ISO-8859-15") << QByteArray() << QString();
}

void TestCodePages::decode()
{
    QFETCH(QByteArray, codeset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeCodePage(codeset, bytes), text);
}

QTEST_GUILESS_MAIN(TestCodePages)
#include "tst_codepages.moc"
