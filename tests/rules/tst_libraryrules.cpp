/*
 * Data-driven Qt tests of the library helpers. They check which file names count as library files
 * (a case-insensitive ".txt" ending) and their display names, and the order of a listing. Other
 * tests check the case variants tried for an entry's path, menu captions, size texts, and
 * NameMatches for a prefix and a suffix. Each slot with a _data partner fetches its columns and
 * compares one call's result.
 */
#include "rules/datasize.h"
#include "rules/libraryrules.h"

#include <QDir>
#include <QTest>

using namespace pastewren;

class TestLibraryRules : public QObject {
    Q_OBJECT
private slots:
    void nameMatches_data();
    void nameMatches();
    void libraryFileNames_data();
    void libraryFileNames();
    void listingOrder_data();
    void listingOrder();
    void entryPathCandidates();
    void menuCaptions_data();
    void menuCaptions();
    void dataSizes_data();
    void dataSizes();
};

void TestLibraryRules::libraryFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isLibraryFile");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("plain") << "notes.txt" << true << "notes";
    QTest::newRow("upper-case extension") << "Notes.TXT" << true << "Notes";
    QTest::newRow("mixed-case extension") << "a.tXt" << true << "a";
    // The extension alone is a library file whose display name is empty.
    QTest::newRow("extension alone") << ".txt" << true << "";
    QTest::newRow("hidden") << ".h.txt" << true << ".h";
    QTest::newRow("dots and spaces") << "a b.c.txt" << true << "a b.c";
    QTest::newRow("non-ASCII") << "Grüße ✓.txt" << true << "Grüße ✓";
    QTest::newRow("other extension") << "notes.doc" << false << "";
    // ".txt" must end the name; "txt" alone lacks the dot.
    QTest::newRow("txt inside the name") << "notes.txt.bak" << false << "";
    QTest::newRow("no dot") << "notestxt" << false << "";
    QTest::newRow("too short") << "txt" << false << "";
}

void TestLibraryRules::libraryFileNames()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isLibraryFile);
    QFETCH(QString, displayName);

    // The text and the UTF-8 byte overloads must agree on every name.
    QCOMPARE(IsLibraryFileName(QStringView(fileName)), isLibraryFile);
    QCOMPARE(IsLibraryFileName(QByteArrayView(fileName.toUtf8())), isLibraryFile);
    if (isLibraryFile)
        QCOMPARE(DisplayName(fileName.toUtf8()), displayName);
}

void TestLibraryRules::listingOrder_data()
{
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<QStringList>("sorted"); // display names

    QTest::newRow("letters") << QStringList{"b.txt", "a.txt", "c.txt"}
                             << QStringList{"a", "b", "c"};
    QTest::newRow("case ignored") << QStringList{"b.txt", "A.txt", "C.txt", "a2.txt"}
                                  << QStringList{"A", "a2", "b", "C"};
    // Whole file names are compared: the space sorts before the dot of ".txt".
    QTest::newRow("file name, not display name")
        << QStringList{"a.txt", "a b.txt"} << QStringList{"a b", "a"};
    QTest::newRow("underscore before letters")
        << QStringList{"b.txt", "_a.txt"} << QStringList{"_a", "b"};
    // Names that differ only in case still come out in one fixed order, here "A.txt" first.
    QTest::newRow("same but for case keeps a fixed order")
        << QStringList{"a.txt", "A.txt", "a.TXT"} << QStringList{"A", "a", "a"};
    // Non-ASCII names sort after all the ASCII ones, and their case is folded too: Äpfel and äpfel
    // come together, before Éclair.
    QTest::newRow("accented letters, case ignored beyond ASCII")
        << QStringList{"äpfel.txt", "Zebra.txt", "Äpfel.txt", "apfel.txt", "Éclair.txt"}
        << QStringList{"apfel", "Zebra", "Äpfel", "äpfel", "Éclair"};
    QTest::newRow("ASCII beside other scripts")
        << QStringList{"Ωmega.txt", "omega.txt", "ωmega.txt", "Omega2.txt"}
        << QStringList{"omega", "Omega2", "Ωmega", "ωmega"};
    // ".txt" has an empty display name and sorts first.
    QTest::newRow("empty display name first")
        << QStringList{"a.txt", ".txt"} << QStringList{"", "a"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestLibraryRules::listingOrder()
{
    QFETCH(QStringList, fileNames);
    QFETCH(QStringList, sorted);

    // The listing works on UTF-8 file names, so the test converts them first and passes a range
    // over the vector.
    std::vector<QByteArray> utf8;
    for (const QString& name : fileNames)
        utf8.push_back(name.toUtf8());
    QCOMPARE(DisplayNamesInListingOrder({utf8.cbegin(), utf8.cend()}), sorted);
}

void TestLibraryRules::entryPathCandidates()
{
    const QString folder = QDir::toNativeSeparators(QStringLiteral("/p/Templates"));
    const QStringList candidates = EntryPathCandidates(folder, QStringLiteral("Q&A"));

    // The first candidate is the exact spelling with ".txt"; the others are distinct paths that
    // differ from it only in letter case.
    QCOMPARE(candidates.first(), folder + QDir::separator() + QStringLiteral("Q&A.txt"));
    QCOMPARE(candidates.size(), 8);
    QCOMPARE(QSet<QString>(candidates.begin(), candidates.end()).size(), 8);
    for (const QString& path : candidates)
        QVERIFY(path.toLower() == candidates.first().toLower());
}

void TestLibraryRules::menuCaptions_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("plain") << "Greeting"
                           << "Greeting";
    // Each ampersand is doubled so the menu shows it rather than reading it as a shortcut marker.
    QTest::newRow("ampersand") << "Q&A"
                               << "Q&&A";
    QTest::newRow("double ampersand") << "a&&b"
                                      << "a&&&&b";
    // A tab becomes one space; other spaces, even at the ends, are kept.
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    QTest::newRow("spaces kept") << "  x  "
                                 << "  x  ";
}

void TestLibraryRules::menuCaptions()
{
    QFETCH(QString, displayName);
    QFETCH(QString, caption);
    QCOMPARE(MenuCaption(displayName), caption);
}

void TestLibraryRules::dataSizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("bytes") << qint64(100) << "100 bytes";
    // Exact multiples show no decimals, and any remainder is rounded up to one decimal:
    // 200,000,000 bytes is 190.73 MiB and shows as 190.8.
    QTest::newRow("the limit, a whole unit") << kLargestLibraryFile << "128 MiB";
    QTest::newRow("a byte over the limit, rounded up") << kLargestLibraryFile + 1 << "128.1 MiB";
    QTest::newRow("a fraction, rounded up") << qint64(200'000'000) << "190.8 MiB";
    QTest::newRow("a sparse terabyte") << (qint64(1) << 40) << "1 TiB";
    // LLONG_MAX is just under 8 EiB, so rounding up gives 8.0 with its decimal.
    QTest::newRow("the largest size there is") << qint64(LLONG_MAX) << "8.0 EiB";
}

void TestLibraryRules::dataSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    // The C locale fixes the decimal point and number format the expected texts use.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(DataSizeText(bytes), text);
}

void TestLibraryRules::nameMatches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches"); // "pastewren_*.qm"

    QTest::newRow("a translation") << "pastewren_de.qm" << true;
    QTest::newRow("another letter case") << "PASTEWREN_pt_BR.QM" << true;
    // Prefix and suffix are compared ignoring case, and nothing is needed between them.
    QTest::newRow("nothing between") << "pastewren_.qm" << true;
    QTest::newRow("prefix and suffix overlap") << "pastewren_qm" << false;
    QTest::newRow("another prefix") << "qt_de.qm" << false;
    QTest::newRow("another suffix") << "pastewren_de.ts" << false;
    QTest::newRow("the suffix in the middle") << "pastewren_de.qm.bak" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLibraryRules::nameMatches()
{
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(NameMatches(name, u"pastewren_", u".qm"), matches);
}

QTEST_GUILESS_MAIN(TestLibraryRules)
#include "tst_libraryrules.moc"
