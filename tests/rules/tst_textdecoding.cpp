/*
 * Checks the reading of raw bytes as text: DetectEncoding names the encoding it sees, and
 * DecodeText turns the bytes into a QString, calling the decoder it is handed for bytes that are
 * neither UTF-8 nor UTF-16. Each row checks both calls on the same bytes. The last test checks the
 * Windows-1252 decoder across all 256 byte values.
 */
#include "rules/textdecoding.h"

#include <QTest>

using namespace pastewren;

Q_DECLARE_METATYPE(pastewren::TextEncoding)

class TestTextDecoding : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void windows1252CoversEveryByte();
};

void TestTextDecoding::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    // Built from its code point, so the expected text does not depend on how this file itself is
    // encoded.
    const QString eAcute = QString(QChar(0xE9));
    QTest::newRow("empty") << QByteArray() << TextEncoding::Utf8 << QString();
    QTest::newRow("ASCII unchanged") << QByteArray("Dear Sir,\r\n\tthanks.\n") << TextEncoding::Utf8
                                     << QString("Dear Sir,\r\n\tthanks.\n");
    // The explicit length keeps the NULs a C string would end at; decoding must keep them too.
    QTest::newRow("NUL bytes kept")
        << QByteArray("a\0b\0", 4) << TextEncoding::Utf8 << QString::fromUtf16(u"a\0b\0", 4);
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80") << TextEncoding::Utf8
                           << QString::fromUtf8("café 😀");
    // A byte-order mark selects its encoding and is left out of the text, even when nothing
    // follows it.
    QTest::newRow("UTF-8 with BOM, mark dropped")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9\r\n")
        << TextEncoding::Utf8WithBom << "caf" + eAcute + "\r\n";
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << TextEncoding::Utf8WithBom
                               << QString();
    // A text whose own first character is U+FEFF keeps it behind the mark (QString's own
    // conversions would drop it, as a mark, so the expected text is built by hand).
    QTest::newRow("UTF-8 with BOM, text starting with U+FEFF")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a")
        << TextEncoding::Utf8WithBom << QChar(0xFEFF) + QString("a");
    // Only the first mark is taken off; a second one is text and stays, in either byte order.
    QTest::newRow("UTF-16 LE with BOM, text starting with U+FEFF")
        << QByteArray("\xFF\xFE\xFF\xFE"
                      "a\0",
                      6)
        << TextEncoding::Utf16LittleEndian << QChar(0xFEFF) + QString("a");
    QTest::newRow("UTF-16 BE with BOM, text starting with U+FEFF")
        << QByteArray("\xFE\xFF\xFE\xFF\0a", 6) << TextEncoding::Utf16BigEndian
        << QChar(0xFEFF) + QString("a");
    QTest::newRow("UTF-16 LE with BOM")
        << QByteArray("\xFF\xFE"
                      "c\0a\0f\0\xE9\0\r\0\n\0",
                      14)
        << TextEncoding::Utf16LittleEndian << "caf" + eAcute + "\r\n";
    QTest::newRow("UTF-16 BE with BOM") << QByteArray("\xFE\xFF\0c\0a\0f\0\xE9", 10)
                                        << TextEncoding::Utf16BigEndian << "caf" + eAcute;
    // Bytes that are not valid UTF-8 give EightBit and are read by the decoder passed in.
    QTest::newRow("Latin-1 letters read as Windows-1252")
        << QByteArray("caf\xE9 na\xEFve") << TextEncoding::EightBit
        << QString::fromUtf8("café naïve");
    QTest::newRow("Windows-1252 punctuation")
        << QByteArray("\x93quoted\x94 \x80"
                      "5 \x96 ok")
        << TextEncoding::EightBit << QString::fromUtf8("“quoted” €5 – ok");
    // A sequence cut off at the end, or an overlong one, makes the whole buffer EightBit, each
    // byte read on its own.
    QTest::newRow("cut-off UTF-8 sequence is not UTF-8")
        << QByteArray("abc\xC3") << TextEncoding::EightBit << QString::fromUtf8("abcÃ");
    QTest::newRow("overlong UTF-8 is not UTF-8")
        << QByteArray("\xC0\xAF") << TextEncoding::EightBit << QString::fromUtf8("À¯");
}

void TestTextDecoding::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);

    QCOMPARE(DetectEncoding(bytes), encoding);
    // Passing DecodeWindows1252 is what makes the EightBit rows expect Windows-1252 text.
    QCOMPARE(DecodeText(bytes, &DecodeWindows1252), text);
}

void TestTextDecoding::windows1252CoversEveryByte()
{
    // The loop below sets all 256 bytes, so no initial fill is needed.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = DecodeWindows1252(all);

    // One character per byte, none dropped or merged.
    QCOMPARE(text.size(), 256);
    // Below 0x80 and from 0xA0 up the result equals Latin-1; of the range between, the first, an
    // unassigned and the last byte are checked.
    QCOMPARE(text.left(128), QString::fromLatin1(all.left(128)));
    QCOMPARE(text.mid(0xA0), QString::fromLatin1(all.mid(0xA0)));
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x81), QChar(0x81)); // unassigned bytes survive as their C1 control
    QCOMPARE(text.at(0x9F), QChar(0x178));
}

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
