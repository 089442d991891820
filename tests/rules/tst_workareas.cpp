/*
 * Checks WorkAreaOf, which picks one monitor's work area out of what the desktop published: a list
 * of per-monitor rectangles and, optionally, one rectangle for the whole desktop. Each row gives a
 * monitor, the published areas and the expected area. The rows expect the per-monitor list to win
 * when it holds a rectangle for that monitor, whatever its order; otherwise the single rectangle
 * is cut down to the monitor, and a monitor it does not reach keeps its whole area. Two 1280 x 800
 * monitors side by side serve as the usual layout.
 */
#include "rules/workareas.h"

#include <QTest>

using namespace pastewren;

// Lets QTest::addColumn and QFETCH keep PublishedWorkAreas in a QVariant; without it the column
// does not compile.
Q_DECLARE_METATYPE(pastewren::PublishedWorkAreas)

namespace {

const QRect kLeft(0, 0, 1280, 800);
// The right monitor starts where the left one ends, at x = 1280.
const QRect kRight(1280, 0, 1280, 800);

} // namespace

class TestWorkAreas : public QObject {
    Q_OBJECT
private slots:
    void workAreaOf_data();
    void workAreaOf();
};

void TestWorkAreas::workAreaOf_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<PublishedWorkAreas>("published");
    QTest::addColumn<QRect>("expected");

    // Nothing published at all gives the monitor unchanged.
    QTest::newRow("nothing published: the whole monitor") << kLeft << PublishedWorkAreas{} << kLeft;
    QTest::newRow("GNOME's top bar, one monitor")
        << kLeft << PublishedWorkAreas{{QRect(0, 32, 1280, 768)}, QRect(0, 32, 1280, 768)}
        << QRect(0, 32, 1280, 768);
    QTest::newRow("Xfce's top panel, one rectangle only")
        << kLeft << PublishedWorkAreas{{}, QRect(0, 27, 1280, 773)} << QRect(0, 27, 1280, 773);
    QTest::newRow("MATE's two panels")
        << kLeft << PublishedWorkAreas{{}, QRect(0, 25, 1280, 751)} << QRect(0, 25, 1280, 751);
    QTest::newRow("a left dock") << kLeft << PublishedWorkAreas{{}, QRect(64, 0, 1216, 800)}
                                 << QRect(64, 0, 1216, 800);

    // GNOME's top bar on the left monitor: per monitor, the right one is free to its top.
    const PublishedWorkAreas perMonitor{{QRect(0, 32, 1280, 768), QRect(1280, 0, 1280, 800)},
                                        QRect(0, 32, 2560, 768)};
    QTest::newRow("per monitor: the one with the panel")
        << kLeft << perMonitor << QRect(0, 32, 1280, 768);
    // Cutting the single rectangle (0, 32, 2560, 768) to this monitor would give (1280, 32, 1280,
    // 800 - 32); the whole monitor expected shows that the per-monitor entry wins.
    QTest::newRow("per monitor: the other, free to its top")
        << kRight << perMonitor << QRect(1280, 0, 1280, 800);
    // Entries are matched by monitor, not by position in the list; here there is no single
    // rectangle at all.
    QTest::newRow("per monitor, listed in another order")
        << kRight
        << PublishedWorkAreas{{QRect(1280, 0, 1280, 800), QRect(0, 32, 1280, 768)}, std::nullopt}
        << QRect(1280, 0, 1280, 800);

    // A top panel on the left monitor where the desktop has one rectangle for both.
    const PublishedWorkAreas oneForBoth{{}, QRect(0, 27, 2560, 773)};
    // (0, 27, 2560, 773) cut to the left monitor gives (0, 27, 1280, 773).
    QTest::newRow("one for both: the one with the panel")
        << kLeft << oneForBoth << QRect(0, 27, 1280, 773);
    // Cut to the right monitor (1280, 0, 1280, 800), the same rectangle gives (1280, 27, 1280,
    // 773): one rectangle cannot say that only the left monitor has the panel.
    QTest::newRow("one for both: the other kept clear of the panel's height too")
        << kRight << oneForBoth << QRect(1280, 27, 1280, 773);
    // The monitor spans x 1920 to 2720 while the rectangle ends at 1920, so they do not overlap;
    // the whole monitor is expected, not an empty area.
    QTest::newRow("one rectangle missing a monitor: the whole of that monitor")
        << QRect(1920, 0, 800, 600) << PublishedWorkAreas{{}, QRect(0, 32, 1920, 1048)}
        << QRect(1920, 0, 800, 600);
}

void TestWorkAreas::workAreaOf()
{
    QFETCH(QRect, monitor);
    QFETCH(PublishedWorkAreas, published);
    QFETCH(QRect, expected);
    QCOMPARE(WorkAreaOf(monitor, published), expected);
}

// A QCoreApplication is enough for QRect arithmetic.
QTEST_GUILESS_MAIN(TestWorkAreas)
#include "tst_workareas.moc"
