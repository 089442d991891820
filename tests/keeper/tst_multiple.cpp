// MULTIPLE requests: the lists the keeper reads, and what one request may have it send.
#include "keeper/multiple.h"

#include <QTest>

using namespace pastewren::keeper;

// Qt Test runs each private slot in turn; a slot named X_data fills a table whose rows the slot X
// then reads with QFETCH, once per row.
class TstMultiple : public QObject {
    Q_OBJECT

private slots:
    void pairs_data()
    {
        QTest::addColumn<int>("format");
        // This column is a count, not a list: pairs() builds that many values, 100, 101, 102 and
        // so on.
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("bytesAfter");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three pairs") << 32 << 6 << 0 << true;
        QTest::newRow("no pair") << 32 << 0 << 0 << true;
        QTest::newRow("the most pairs") << 32 << int(kMostMultipleValues) << 0 << true;
        // Five values leave the last target without its property, so the list is refused whole
        // rather than read in part.
        QTest::newRow("odd count") << 32 << 5 << 0 << false;
        QTest::newRow("8-bit values") << 8 << 0 << 0 << false;
        // The list is the longest the keeper takes, but eight bytes behind it mean the property
        // held more than was read, so it is refused.
        QTest::newRow("more than the keeper reads") << 32 << int(kMostMultipleValues) << 8 << false;
    }
    void pairs()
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
        // Only an accepted list has a value to compare; it must come back unchanged, every pair
        // kept.
        if (accepted)
            QCOMPARE(*pairs, list); // the whole list, every pair
    }

    // Each pair in turn: the pairs that cannot be converted, and only those, lose their property.
    void convertPairs_data()
    {
        // Targets 1 to 9 are converted, 10 is offered by nobody, 50 is MULTIPLE; 99 is the
        // property the request itself names.
        QTest::addColumn<QList<uint>>("pairs");
        QTest::addColumn<QList<uint>>("answered");
        QTest::addColumn<bool>("refused");
        QTest::newRow("every pair")
            << QList<uint>{1, 101, 2, 102} << QList<uint>{1, 101, 2, 102} << false;
        QTest::newRow("no pair") << QList<uint>{} << QList<uint>{} << false;
        QTest::newRow("a target nobody offers")
            << QList<uint>{1, 101, 10, 102, 3, 103} << QList<uint>{1, 101, 10, 0, 3, 103} << true;
        // A pair that already has property 0 stays as it is, yet it still marks the request as
        // refused.
        QTest::newRow("no property")
            << QList<uint>{1, 0, 2, 102} << QList<uint>{1, 0, 2, 102} << true;
        QTest::newRow("the request's own property")
            << QList<uint>{1, 99, 2, 102} << QList<uint>{1, 0, 2, 102} << true;
        // 50 is the MULTIPLE target passed to ConvertPairs below, so a nested request loses its
        // property while the next pair is still converted.
        QTest::newRow("MULTIPLE inside MULTIPLE")
            << QList<uint>{50, 101, 2, 102} << QList<uint>{50, 0, 2, 102} << true;
    }
    void convertPairs()
    {
        QFETCH(QList<uint>, pairs);
        QFETCH(QList<uint>, answered);
        QFETCH(bool, refused);
        std::vector<std::uint32_t> list(pairs.begin(), pairs.end());
        std::vector<std::uint32_t> converted;
        // The callback records each property it is asked to write and converts only targets below
        // 10; the returned flag is compared with whether any pair lost its property.
        QCOMPARE(ConvertPairs(list, 99, 50,
                              [&](std::uint32_t target, std::uint32_t property) {
                                  converted.push_back(property);
                                  return target < 10;
                              }),
                 refused);
        // The list is answered in place: in "a target nobody offers", the pair 10, 102 becomes 10,
        // 0 while its neighbours keep their properties.
        QCOMPARE(QList<uint>(list.begin(), list.end()), answered);
        for (std::uint32_t property : converted)
            QVERIFY(property != 0 && property != 99); // never written where it must not be
    }

    // How many pairs of one request are sent, each costing the size of its form.
    void budget_data()
    {
        QTest::addColumn<qulonglong>("textSize");
        QTest::addColumn<qulonglong>("pairSize");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("sent");
        QTest::newRow("every form of a 1 MB text")
            << qulonglong(1 << 20) << qulonglong(1 << 20) << 4 << 4;
        QTest::newRow("1,024 copies of a 1 MB text")
            << qulonglong(1 << 20) << qulonglong(1 << 20) << 1024 << 4;
        // The budget grows with the text, so four forms are sent whether the text is 1 MB or 10
        // MB.
        QTest::newRow("1,024 copies of a 10 MB text")
            << qulonglong(10 << 20) << qulonglong(10 << 20) << 1024 << 4;
        // Forms this short stay within the budget, so all 1,024 are sent.
        QTest::newRow("1,024 copies of a short text")
            << qulonglong(20) << qulonglong(20) << 1024 << 1024;
        QTest::newRow("1,024 TARGETS beside an empty text")
            << qulonglong(0) << qulonglong(28) << 1024 << 1024;
        // With an empty text only the allowance is left: the count sent is the allowance divided
        // by the 28 bytes of a TARGETS form, rounded down.
        QTest::newRow("TARGETS past the allowance")
            << qulonglong(0) << qulonglong(28) << 4096 << int(MultipleBudget::kAllowance / 28);
    }
    void budget()
    {
        QFETCH(qulonglong, textSize);
        QFETCH(qulonglong, pairSize);
        QFETCH(int, pairs);
        QFETCH(int, sent);
        MultipleBudget budget(textSize);
        int spent = 0;
        for (int i = 0; i < pairs; ++i)
            spent += budget.Spend(pairSize) ? 1 : 0;
        QCOMPARE(spent, sent);
    }

    // The small targets still fit beside every form of the text.
    void smallTargetsBesideTheText()
    {
        // Four forms of a 10 MB text use up the text's share; TARGETS and TIMESTAMP still fit in
        // the allowance, but a fifth form of the text does not.
        MultipleBudget budget(10 << 20);
        for (int i = 0; i < 4; ++i)
            QVERIFY(budget.Spend(10 << 20));
        QVERIFY(budget.Spend(28)); // TARGETS
        QVERIFY(budget.Spend(4));  // TIMESTAMP
        QVERIFY(!budget.Spend(10 << 20));
    }
};

// The tests run without an application object; the generated moc file included after it is needed
// for Q_OBJECT.
QTEST_APPLESS_MAIN(TstMultiple)
#include "tst_multiple.moc"
