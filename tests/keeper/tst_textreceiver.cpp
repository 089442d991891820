// The texts the strip sends over the channel, as the keeper collects them: whole, in any slices,
// with memory that follows the bytes that came, never the length announced.
#include "keeper/keeperchannel.h"
#include "keeper/textreceiver.h"

#include <QTest>

#include <cstring>
#include <string>
#include <vector>

using namespace pastewren::keeper;
using pastewren::channel::KeeperTextLength;

namespace {

std::string Header(KeeperTextLength length)
{
    std::string header(sizeof length, '\0');
    std::memcpy(header.data(), &length, sizeof length);
    return header;
}

std::string Frame(const std::string& text)
{
    return Header(text.size()) + text;
}

// Feeds the bytes in slices of at most `step`, collecting every text that completes; stops at a
// message that breaks the rules (broken) or when there is no room (full).
struct Fed {
    std::vector<std::string> texts;
    bool broken = false;
    bool full = false;
};

Fed Receive(TextReceiver& receiver, const std::string& bytes, std::size_t step)
{
    Fed fed;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::span<char> space = receiver.Space();
        if (space.empty()) {
            fed.full = true;
            break;
        }
        const std::size_t count = std::min({space.size(), step, bytes.size() - at});
        std::memcpy(space.data(), bytes.data() + at, count);
        at += count;
        if (!receiver.Received(count)) {
            fed.broken = true;
            break;
        }
        if (std::optional<TextBlock> text = receiver.TakeText())
            fed.texts.emplace_back(text->View());
    }
    return fed;
}

} // namespace

class TstTextReceiver : public QObject {
    Q_OBJECT

private slots:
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
        std::string large(3 * TextReceiver::kFirstRoom + 5, 'x');
        for (std::size_t i = 0; i < large.size(); ++i)
            large[i] = static_cast<char>('a' + i % 26);
        const Fed fed =
            Receive(receiver, Frame(letter) + Frame("") + Frame(large) + Frame("second"), step);
        QVERIFY(!fed.broken && !fed.full);
        QCOMPARE(fed.texts, (std::vector<std::string>{letter, "", large, "second"}));
        QVERIFY(!receiver.Partial());
        QCOMPARE(receiver.Held(), std::size_t(0));
    }

    // What a text holds while it arrives, against what has come: never the length announced,
    // at most twice what came (or the first room), and exactly its size once it is all there.
    void memoryFollowsTheBytes_data()
    {
        QTest::addColumn<qulonglong>("announced");
        QTest::addColumn<qulonglong>("sent");
        QTest::newRow("4 GiB announced, 10 bytes sent")
            << qulonglong(pastewren::channel::kLongestKeeperText) << qulonglong(10);
        QTest::newRow("4 GiB announced, 3 MB sent")
            << qulonglong(pastewren::channel::kLongestKeeperText) << qulonglong(3'000'000);
        QTest::newRow("10 MB announced, half sent")
            << qulonglong(10'000'000) << qulonglong(5'000'000);
        QTest::newRow("10 MB announced and sent")
            << qulonglong(10'000'000) << qulonglong(10'000'000);
        QTest::newRow("10 bytes announced and sent") << qulonglong(10) << qulonglong(10);
    }
    void memoryFollowsTheBytes()
    {
        QFETCH(qulonglong, announced);
        QFETCH(qulonglong, sent);
        TextReceiver receiver;
        const Fed fed = Receive(receiver, Header(announced) + std::string(sent, 'x'), 1 << 16);
        QVERIFY(!fed.broken && !fed.full);
        if (sent == announced) {
            QCOMPARE(fed.texts.size(), std::size_t(1));
            QCOMPARE(fed.texts[0].size(), std::size_t(sent));
            QCOMPARE(receiver.Held(), std::size_t(0));
            return;
        }
        QVERIFY(receiver.Partial());
        QVERIFY(receiver.Held() >= sent);
        QVERIFY(receiver.Held() <= std::max<std::size_t>(TextReceiver::kFirstRoom, 2 * sent));
        // The strip goes away in the middle of it: nothing of it is kept.
        receiver.Drop();
        QVERIFY(!receiver.Partial());
        QCOMPARE(receiver.Held(), std::size_t(0));
    }

    void wholeTextFitsItsBlock()
    {
        TextReceiver receiver;
        const std::string text(TextReceiver::kFirstRoom * 5 / 2, 'y');
        const std::string frame = Frame(text);
        std::size_t at = 0;
        std::optional<TextBlock> taken;
        while (!taken) {
            const std::span<char> space = receiver.Space();
            const std::size_t count = std::min(space.size(), frame.size() - at);
            std::memcpy(space.data(), frame.data() + at, count);
            at += count;
            QVERIFY(receiver.Received(count));
            taken = receiver.TakeText();
        }
        QCOMPARE(taken->View(), std::string_view(text));
        QCOMPARE(taken->Capacity(), text.size()); // never grown past what was announced
    }

    void refusesTooLong()
    {
        TextReceiver receiver;
        const Fed fed =
            Receive(receiver,
                    Frame("kept") + Header(pastewren::channel::kLongestKeeperText + 1) + "more", 3);
        QCOMPARE(fed.texts, std::vector<std::string>{"kept"});
        QVERIFY(fed.broken);
    }
};

QTEST_APPLESS_MAIN(TstTextReceiver)
#include "tst_textreceiver.moc"
