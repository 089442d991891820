// The forms the keeper serves a text in, and the size of its pieces.
#include "keeper/textforms.h"

#include <QTest>

using namespace pastewren::keeper;

// Table-driven Qt tests of ToLatin1 and PieceSize; QTEST_APPLESS_MAIN runs them with no
// application object, since nothing here needs an event loop.
class TstTextForms : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs UTF-8 input with the single-byte form expected: ASCII and CR LF pass through,
    // a two-byte sequence within Latin-1 becomes one byte, and anything else becomes one '?' per
    // UTF-16 unit, so a four-byte sequence gives two.
    void latin1_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("latin1");
        QTest::newRow("ascii with CR LF")
            << QByteArray("Dear customer,\r\n") << QByteArray("Dear customer,\r\n");
        QTest::newRow("two-byte Latin-1")
            << QByteArray("Gr\xc3\xbc\xc3\x9f") << QByteArray("Gr\xfc\xdf");
        QTest::newRow("three-byte sign") << QByteArray("\xe2\x9c\x93!") << QByteArray("?!");
        QTest::newRow("beyond the BMP: two units")
            << QByteArray("\xf0\x9f\x98\x80") << QByteArray("??");
        QTest::newRow("two-byte beyond Latin-1") << QByteArray("\xc4\x80") << QByteArray("?");
        // A sequence cut off at the end is not dropped: it still yields one '?'.
        QTest::newRow("cut at the end") << QByteArray("a\xc3") << QByteArray("a?");
        // Empty input must still give a block (QVERIFY below), of size zero.
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void latin1()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, latin1);
        const std::optional<TextBlock> made = ToLatin1(std::string_view(utf8.data(), utf8.size()));
        QVERIFY(made);
        QCOMPARE(QByteArray(made->Data(), qsizetype(made->Size())), latin1);
        QCOMPARE(made->Capacity(), made->Size()); // no room kept beside a form that is shared
    }

    void pieceSize_data()
    {
        QTest::addColumn<qulonglong>("largestRequest");
        QTest::addColumn<qulonglong>("piece");
        QTest::newRow("BIG-REQUESTS (16 MB)") << qulonglong(16777212) << qulonglong(kLargestPiece);
        // The piece here is 24 bytes under the largest request; the next row shows the same 24
        // bytes held back when the request is just above kLargestPiece.
        QTest::newRow("no BIG-REQUESTS (256 kB)") << qulonglong(262140) << qulonglong(262116);
        QTest::newRow("just above a piece")
            << qulonglong(kLargestPiece + 24) << qulonglong(kLargestPiece);
    }
    void pieceSize()
    {
        QFETCH(qulonglong, largestRequest);
        QFETCH(qulonglong, piece);
        // PieceSize's result is cast so that QCOMPARE sees the same type on both sides.
        QCOMPARE(qulonglong(PieceSize(largestRequest)), piece);
        QVERIFY(PieceSize(largestRequest) < 4'000'000); // xsel's limit
    }
};

QTEST_APPLESS_MAIN(TstTextForms)
#include "tst_textforms.moc"
