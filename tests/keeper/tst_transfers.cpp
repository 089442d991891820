// The keeper's INCR transfers, without an X server: pieces, their ends, and the bounds that keep
// a reader that never reads from shutting others out.
#include "keeper/transfers.h"

#include <QTest>

#include <string>

using namespace pastewren::keeper;

namespace {

// As X servers hand out resource ids: a client's windows share the bits above the mask.
constexpr std::uint32_t kIdMask = 0x001FFFFF;

std::uint32_t Window(std::uint32_t client, std::uint32_t n)
{
    return (client << 21) | n;
}

Bytes Text(std::size_t size)
{
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return std::make_shared<const TextBlock>(*TextBlock::Copy(text));
}

} // namespace

class TstTransfers : public QObject {
    Q_OBJECT

private slots:
    void transferInPieces()
    {
        TransferTable table(kIdMask);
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
            QVERIFY(piece->bytes.data() >= text->Data() &&
                    piece->bytes.data() < text->Data() + text->Size());
            received += piece->bytes;
        }
        QCOMPARE(std::string_view(received), text->View());
        const auto last = table.Next(1, 2, 10);
        QVERIFY(last && last->bytes.empty());
        QVERIFY(!table.Watches(1));
        QVERIFY(!table.Next(1, 2, 10));
        QCOMPARE(text.use_count(), 1);
    }

    void transfersShareOneText()
    {
        TransferTable table(kIdMask);
        const Bytes text = Text(1000);
        for (std::uint32_t client = 1; client <= 20; ++client)
            table.Start(Window(client, 1), 7, 3, text, 100, 0);
        QCOMPARE(table.Size(), std::size_t(20));
        QCOMPARE(text.use_count(), 21);
        // The same window and property again: the new transfer takes the old one's place.
        table.Start(Window(5, 1), 7, 3, text, 100, 0);
        QCOMPARE(table.Size(), std::size_t(20));
    }

    void transfersEnd()
    {
        TransferTable table(kIdMask);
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

    // One client that asks and never reads, 260 times: it keeps at most its own share, the
    // transfer it asked for first giving way each time, and the next reader gets in at once.
    void clientAtItsBound()
    {
        TransferTable table(kIdMask);
        const Bytes text = Text(100);
        std::vector<std::uint32_t> ended;
        for (std::uint32_t n = 0; n < 260; ++n) {
            if (const auto gone = table.Start(Window(7, n), 1, 3, text, 10, n))
                ended.push_back(*gone);
        }
        QCOMPARE(table.Size(), TransferTable::kMostPerClient);
        QCOMPARE(ended.size(), 260 - TransferTable::kMostPerClient);
        QCOMPARE(ended.front(), Window(7, 0));
        QCOMPARE(ended.back(), Window(7, 259 - std::uint32_t(TransferTable::kMostPerClient)));

        QVERIFY(!table.Start(Window(8, 1), 1, 3, text, 10, 300));
        QVERIFY(table.Next(Window(8, 1), 1, 301));
    }

    // A table full of clients at their bound: a reader of a new client takes the place of the
    // transfer asked least recently, never of one that is being read.
    void fullTable()
    {
        TransferTable table(kIdMask);
        const Bytes text = Text(1000);
        const std::uint32_t clients = TransferTable::kMostTransfers / TransferTable::kMostPerClient;
        for (std::uint32_t client = 1; client <= clients; ++client) {
            for (std::uint32_t n = 0; n < TransferTable::kMostPerClient; ++n)
                QVERIFY(!table.Start(Window(client, n), 1, 3, text, 10, client * 100 + n));
        }
        QCOMPARE(table.Size(), TransferTable::kMostTransfers);
        // Client 1's readers read; the others stalled.
        for (std::uint32_t n = 0; n < TransferTable::kMostPerClient; ++n)
            QVERIFY(table.Next(Window(1, n), 1, 5000));

        QCOMPARE(table.Start(Window(40, 1), 1, 3, text, 10, 5001),
                 std::optional<std::uint32_t>(Window(2, 0)));
        QCOMPARE(table.Size(), TransferTable::kMostTransfers);
        // The next one from the same new client: now the clients that hold the most give way.
        QCOMPARE(table.Start(Window(40, 2), 1, 3, text, 10, 5002),
                 std::optional<std::uint32_t>(Window(3, 0)));
        for (std::uint32_t n = 0; n < TransferTable::kMostPerClient; ++n)
            QVERIFY(table.Watches(Window(1, n)));
    }
};

QTEST_APPLESS_MAIN(TstTransfers)
#include "tst_transfers.moc"
