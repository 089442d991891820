// The keys that typed words are compared with, made off the window's thread: the same as made on
// it, in the names' order, and never delivered to a maker that has gone.
#include "app/matchkeymaker.h"
#include "rules/templatematching.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using namespace pastewren;

class TestMatchKeyMaker : public QObject {
    Q_OBJECT
private slots:
    void makesEachNamesKey();
    void aMakerThatHasGoneGetsNothing();
};

void TestMatchKeyMaker::makesEachNamesKey()
{
    QStringList names{"Café order", "STRAẞE", "Invoice reminder", "請求書", "", "Support/Refund"};
    for (int i = 0; i < 20000; ++i)
        names << QStringLiteral("Übergabe %1").arg(i);
    MatchKeyMaker maker;
    QSignalSpy made(&maker, &MatchKeyMaker::made);
    maker.Make(names);
    QVERIFY(made.wait(20000));
    QCOMPARE(made.first().at(0).toStringList(), names);
    const auto keys = made.first().at(1).value<std::vector<QString>>();
    QCOMPARE(keys.size(), std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(keys[std::size_t(i)], NameMatchKey(names[i]));
}

void TestMatchKeyMaker::aMakerThatHasGoneGetsNothing()
{
    QStringList names;
    for (int i = 0; i < 100000; ++i)
        names << QStringLiteral("Name %1").arg(i);
    {
        MatchKeyMaker maker;
        maker.Make(names);
    }
    // The job finishes with nowhere to deliver to; nothing is left to run afterwards.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(TestMatchKeyMaker)
#include "tst_matchkeymaker.moc"
