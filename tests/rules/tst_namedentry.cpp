/*
 * Checks FindNamedEntry, which looks up an asked name in a list of slash-separated entry names and
 * returns the indexes that match plus a short list of near names to offer. Each data row gives the
 * list, the asked name, the single name expected when exactly one entry matches, the match count
 * and the candidates in their expected order. find() runs the lookup once per row and checks all
 * of these together.
 */
#include "rules/namedentry.h"

#include <QTest>

using namespace pastewren;

class TestNamedEntry : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
};

void TestNamedEntry::find_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("asked");
    // The one name found, or none.
    QTest::addColumn<QString>("found");
    // How many names the asked one matches, and the candidates named, nearest first.
    QTest::addColumn<int>("matches");
    QTest::addColumn<QStringList>("candidates");

    // Slashes make names into paths of groups; only two entries end exactly in Refund, which the
    // two-group row relies on.
    const QStringList library{"Dear Sir",          "Invoice reminder",  "Notes",
                              "Sales/Refund",      "Support/EU/Refund", "Support/Greeting",
                              "Support/Refund old"};
    const QStringList none;

    QTest::newRow("a name at the top") << library << "Dear Sir"
                                       << "Dear Sir" << 1 << none;
    QTest::newRow("letter case does not count") << library << "dear SIR"
                                                << "Dear Sir" << 1 << none;
    QTest::newRow("a whole path") << library << "Support/EU/Refund"
                                  << "Support/EU/Refund" << 1 << none;
    QTest::newRow("a whole path, other case") << library << "support/eu/REFUND"
                                              << "Support/EU/Refund" << 1 << none;
    QTest::newRow("a name in a group, by itself") << library << "Greeting"
                                                  << "Support/Greeting" << 1 << none;
    QTest::newRow("with .txt") << library << "Notes.txt"
                               << "Notes" << 1 << none;
    QTest::newRow("with .TXT, in a group") << library << "Support/Greeting.TXT"
                                           << "Support/Greeting" << 1 << none;

    // When more than one entry matches, nothing is found and the matches themselves become the
    // candidates, in list order.
    QTest::newRow("a name in two groups")
        << library << "Refund"
        << "" << 2 << QStringList{"Sales/Refund", "Support/EU/Refund"};
    // Four matches but three candidates: the candidate list is cut short while matches still
    // counts every hit.
    QTest::newRow("more alike than are named") << QStringList{"A/x", "B/x", "C/x", "D/x"} << "X"
                                               << "" << 4 << QStringList{"A/x", "B/x", "C/x"};
    // A match that agrees in letter case wins over one that ignores case, so one entry is found;
    // asked in a third spelling, both match only without case and neither wins.
    QTest::newRow("names alike but for case, told apart by it")
        << QStringList{"Notes", "notes"} << "notes"
        << "notes" << 1 << none;
    QTest::newRow("names alike but for case, asked in a third")
        << QStringList{"Notes", "notes"} << "NOTES"
        << "" << 2 << QStringList{"Notes", "notes"};

    // With no match, candidates are still offered, those ending in the asked last part first.
    QTest::newRow("a path that is not there: the same name elsewhere first")
        << library << "Support/Refund"
        << "" << 0 << QStringList{"Sales/Refund", "Support/EU/Refund", "Support/Refund old"};
    QTest::newRow("the beginning of a name") << library << "Invoice"
                                             << "" << 0 << QStringList{"Invoice reminder"};
    QTest::newRow("part of a name") << library << "remind"
                                    << "" << 0 << QStringList{"Invoice reminder"};
    // Among names beginning with the asked text, the shorter tail sorts first: Refund is one
    // letter past Refun, Refunds two, Refund old five.
    QTest::newRow("the nearer beginning first")
        << QStringList{"Refund old", "Refund", "Refunds"} << "Refun"
        << "" << 0 << QStringList{"Refund", "Refunds", "Refund old"};
    QTest::newRow("a typing mistake") << library << "Greting"
                                      << "" << 0 << QStringList{"Support/Greeting"};
    QTest::newRow("two typing mistakes") << library << "Dear Sri"
                                         << "" << 0 << QStringList{"Dear Sir"};
    QTest::newRow("nothing near") << library << "Quarterly report"
                                  << "" << 0 << none;
    // A two-character request gets no candidates, though the typo rows find names for longer ones.
    QTest::newRow("a short name is not guessed at") << library << "Nx"
                                                    << "" << 0 << none;
    QTest::newRow("an empty library") << none << "Dear Sir"
                                      << "" << 0 << none;
    QTest::newRow("a group alone")
        << library << "Support"
        << "" << 0 << QStringList{"Support/Greeting", "Support/EU/Refund", "Support/Refund old"};
}

void TestNamedEntry::find()
{
    QFETCH(QStringList, names);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QFETCH(int, matches);
    QFETCH(QStringList, candidates);

    // matches holds indexes into names, so the found name is read back through names[]; it is read
    // only when a single name is expected, since matches may be empty.
    const NamedEntry entry = FindNamedEntry(names, asked);
    QCOMPARE(int(entry.matches.size()), matches);
    if (!found.isEmpty())
        QCOMPARE(names[entry.matches.front()], found);
    QCOMPARE(entry.candidates, candidates);
    // Checked on every row, so no case can list more candidates than the cap.
    QVERIFY(entry.candidates.size() <= kMostCandidates);
}

QTEST_GUILESS_MAIN(TestNamedEntry)
#include "tst_namedentry.moc"
