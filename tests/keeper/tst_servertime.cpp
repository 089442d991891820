// The X server's 32-bit clock, as the keeper compares its times: across the wrap, and for a
// clipboard held longer than half a wrap.
#include "keeper/servertime.h"

#include <QTest>

using namespace pastewren::keeper;

class TstServerTime : public QObject {
    Q_OBJECT

private slots:
    void notBefore_data()
    {
        QTest::addColumn<uint>("time");
        QTest::addColumn<uint>("since");
        QTest::addColumn<qlonglong>("sinceAgoMs");
        QTest::addColumn<bool>("notBefore");
        QTest::newRow("the same millisecond") << 1000u << 1000u << 0LL << true;
        QTest::newRow("later") << 2000u << 1000u << 1000LL << true;
        QTest::newRow("earlier") << 999u << 1000u << 5LL << false;
        QTest::newRow("later, across the wrap") << 5u << 0xFFFFFFF0u << 21LL << true;
        QTest::newRow("earlier, across the wrap") << 0xFFFFFFF0u << 5u << 10LL << false;
        QTest::newRow("just under half a wrap later")
            << 1000u + 0x7FFFFFFFu << 1000u << qlonglong(kHalfServerWrapMs - 1) << true;
        // Held for longer than half a wrap, the 32 bits alone would put the time before.
        QTest::newRow("held for more than half a wrap")
            << 1000u + 0x80000010u << 1000u << qlonglong(kHalfServerWrapMs + 16) << true;
        QTest::newRow("held for more than a whole wrap")
            << 900u << 1000u << qlonglong(2 * kHalfServerWrapMs + 1000) << true;
    }
    void notBefore()
    {
        QFETCH(uint, time);
        QFETCH(uint, since);
        QFETCH(qlonglong, sinceAgoMs);
        QFETCH(bool, notBefore);
        QCOMPARE(NotBefore(time, since, sinceAgoMs), notBefore);
    }
};

QTEST_APPLESS_MAIN(TstServerTime)
#include "tst_servertime.moc"
