// The keeper's bookkeeping: the forms of a text, the channel's texts, MULTIPLE lists and INCR
// transfers, without an X server.
#include "keeper/transfers.h"
#include "shared/keeperchannel.h"

#include <QTest>

#include <cstring>

using namespace pastewren::keeper;

namespace {

std::string Frame(const std::string& text)
{
    const pastewren::channel::KeeperTextLength length = text.size();
    std::string frame(sizeof length, '\0');
    std::memcpy(frame.data(), &length, sizeof length);
    return frame + text;
}

// Feeds the bytes in slices of at most `step`, collecting every text that completes.
std::vector<std::string> Receive(TextReceiver& receiver, const std::string& bytes, std::size_t step)
{
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::span<char> space = receiver.Space();
        const std::size_t count = std::min({space.size(), step, bytes.size() - at});
        std::memcpy(space.data(), bytes.data() + at, count);
        at += count;
        if (!receiver.Received(count))
            break;
        if (std::optional<std::string> text = receiver.TakeText())
            texts.push_back(std::move(*text));
    }
    return texts;
}

Bytes Text(std::size_t size)
{
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return std::make_shared<const std::string>(std::move(text));
}

} // namespace

class TstTransfers : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("cut at the end") << QByteArray("a\xc3") << QByteArray("a?");
    }
    void latin1()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, latin1);
        QCOMPARE(QByteArray::fromStdString(ToLatin1(utf8.toStdString())), latin1);
    }

    void pieceSize_data()
    {
        QTest::addColumn<qulonglong>("largestRequest");
        QTest::addColumn<qulonglong>("piece");
        QTest::newRow("BIG-REQUESTS (16 MB)") << qulonglong(16777212) << qulonglong(kLargestPiece);
        QTest::newRow("no BIG-REQUESTS (256 kB)") << qulonglong(262140) << qulonglong(262116);
        QTest::newRow("just above a piece")
            << qulonglong(kLargestPiece + 24) << qulonglong(kLargestPiece);
    }
    void pieceSize()
    {
        QFETCH(qulonglong, largestRequest);
        QFETCH(qulonglong, piece);
        QCOMPARE(qulonglong(PieceSize(largestRequest)), piece);
        QVERIFY(PieceSize(largestRequest) < 4'000'000); // xsel's limit
    }

    void receiver_data()
    {
        QTest::addColumn<qulonglong>("step");
        QTest::newRow("byte by byte") << qulonglong(1);
        QTest::newRow("in odd slices") << qulonglong(7);
        QTest::newRow("all at once") << qulonglong(1 << 20);
    }
    void receiver()
    {
        QFETCH(qulonglong, step);
        TextReceiver receiver;
        const std::string letter = "Dear customer,\r\nGr\xc3\xbc\xc3\x9f\r\n";
        const std::vector<std::string> texts =
            Receive(receiver, Frame(letter) + Frame("") + Frame("second"), step);
        QCOMPARE(texts.size(), std::size_t(3));
        QCOMPARE(texts[0], letter);
        QCOMPARE(texts[1], std::string());
        QCOMPARE(texts[2], std::string("second"));
        QVERIFY(!receiver.Partial());
    }

    void receiverHalfText()
    {
        TextReceiver receiver;
        const std::string frame = Frame("a text that is cut off");
        QVERIFY(Receive(receiver, frame.substr(0, frame.size() - 3), 5).empty());
        QVERIFY(receiver.Partial());
    }

    void receiverRefusesTooLong()
    {
        TextReceiver receiver;
        const pastewren::channel::KeeperTextLength length =
            pastewren::channel::kLongestKeeperText + 1;
        const std::span<char> space = receiver.Space();
        QCOMPARE(space.size(), sizeof length);
        std::memcpy(space.data(), &length, sizeof length);
        QVERIFY(!receiver.Received(sizeof length));
    }

    void multiple_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("bytesAfter");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three pairs") << 32 << 6 << 0 << true;
        QTest::newRow("no pair") << 32 << 0 << 0 << true;
        QTest::newRow("the most pairs") << 32 << int(kMostMultipleValues) << 0 << true;
        QTest::newRow("odd count") << 32 << 5 << 0 << false;
        QTest::newRow("8-bit values") << 8 << 0 << 0 << false;
        QTest::newRow("more than the keeper reads") << 32 << int(kMostMultipleValues) << 8 << false;
    }
    void multiple()
    {
        QFETCH(int, format);
        QFETCH(int, values);
        QFETCH(int, bytesAfter);
        QFETCH(bool, accepted);
        std::vector<std::uint32_t> list(static_cast<std::size_t>(values));
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = static_cast<std::uint32_t>(100 + i);
        const auto pairs = MultiplePairs(static_cast<std::uint8_t>(format), list,
                                         static_cast<std::uint32_t>(bytesAfter));
        QCOMPARE(pairs.has_value(), accepted);
        if (accepted)
            QCOMPARE(*pairs, list); // the whole list, every pair
    }

    void transferInPieces()
    {
        TransferTable table;
        const Bytes text = Text(10);
        table.Start(1, 2, 3, text, 4, 0);
        QVERIFY(table.Watches(1));
        std::string received;
        for (const std::size_t expected : {4, 4, 2}) {
            const auto piece = table.Next(1, 2, 10);
            QVERIFY(piece);
            QCOMPARE(piece->type, 3u);
            QCOMPARE(piece->bytes.size(), expected);
            // Pieces are slices of the shared text, never copies.
            QVERIFY(piece->bytes.data() >= text->data() &&
                    piece->bytes.data() < text->data() + text->size());
            received += piece->bytes;
        }
        QCOMPARE(received, *text);
        const auto last = table.Next(1, 2, 10);
        QVERIFY(last && last->bytes.empty());
        QVERIFY(!table.Watches(1));
        QVERIFY(!table.Next(1, 2, 10));
        QCOMPARE(text.use_count(), 1);
    }

    void transfersShareOneText()
    {
        TransferTable table;
        const Bytes text = Text(1000);
        for (std::uint32_t window = 1; window <= 20; ++window)
            table.Start(window, 7, 3, text, 100, 0);
        QCOMPARE(table.Size(), std::size_t(20));
        QCOMPARE(text.use_count(), 21);
        // The same window and property again: the new transfer takes the old one's place.
        table.Start(5, 7, 3, text, 100, 0);
        QCOMPARE(table.Size(), std::size_t(20));
    }

    void transfersEnd()
    {
        TransferTable table;
        const Bytes text = Text(100);
        table.Start(1, 10, 3, text, 10, 0);
        table.Start(1, 11, 3, text, 10, 0);
        table.Start(2, 10, 3, text, 10, 0);
        table.Start(3, 10, 3, text, 10, 0);
        QCOMPARE(table.NextDeadline(), std::optional<std::int64_t>(TransferTable::kStallMs));

        // A window that has gone takes all its transfers with it.
        table.ForgetWindow(1);
        QVERIFY(!table.Watches(1));
        QCOMPARE(table.Size(), std::size_t(2));

        // A reader that keeps reading stays; one that stopped ends.
        QVERIFY(table.Next(2, 10, 4000));
        QVERIFY(table.Expire(TransferTable::kStallMs - 1).empty());
        QCOMPARE(table.Expire(TransferTable::kStallMs), std::vector<std::uint32_t>{3});
        QCOMPARE(table.NextDeadline(), std::optional<std::int64_t>(4000 + TransferTable::kStallMs));

        // A new text ends every transfer.
        QCOMPARE(table.Clear(), std::vector<std::uint32_t>{2});
        QVERIFY(!table.NextDeadline());
        QCOMPARE(text.use_count(), 1);
    }

    void transfersBounded()
    {
        TransferTable table;
        const Bytes text = Text(100);
        for (std::uint32_t window = 1; !table.Full(); ++window)
            table.Start(window, 1, 3, text, 10, 0);
        QCOMPARE(table.Size(), TransferTable::kMostTransfers);
    }
};

QTEST_APPLESS_MAIN(TstTransfers)
#include "tst_transfers.moc"
