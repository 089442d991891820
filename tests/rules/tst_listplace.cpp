/*
 * Data-driven Qt test of PlaceList, which takes the chooser's rectangle, the list's size and the
 * screen area and returns where to put the list's top-left corner, in pixels. Rows place it below
 * the chooser, above it at the bottom of the screen, inside the area when the strip is parked off
 * an edge, and at the area's top or left when it is too tall or too wide.
 */
#include "rules/listplace.h"

#include <QTest>

using namespace pastewren;

class TestListPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

namespace {

const QRect kScreen(0, 0, 1280, 800);
const QRect kBelowTopBar(0, 32, 1280, 768);
const QSize kList(350, 200);

// The chooser as the strip lays it out, with the strip's left edge at x and its top at y.
QRect Chooser(int x, int y)
{
    // The chooser sits 244 pixels in from the strip's left edge and 2 down, and is 350 by 20
    // pixels.
    return {x + 244, y + 2, 350, 20};
}

} // namespace

void TestListPlace::place_data()
{
    QTest::addColumn<QRect>("chooser");
    QTest::addColumn<QSize>("list");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("at");

    // Below: x = 3 + 244 = 247, y = 3 + 2 + 20 = 25.
    QTest::newRow("below the chooser") << Chooser(3, 3) << kList << kScreen << QPoint(247, 25);
    QTest::newRow("below a top bar") << Chooser(3, 35) << kList << kBelowTopBar << QPoint(247, 57);
    // The chooser's top is 775, so the 200-pixel list goes above it at 775 - 200 = 575.
    QTest::newRow("above, at the bottom of the screen")
        << Chooser(3, 773) << kList << kScreen << QPoint(247, 575);
    // The README lets the strip be parked with only its buttons in sight.
    QTest::newRow("strip parked off the left edge")
        << Chooser(-592, 300) << kList << kScreen << QPoint(0, 322);
    // The list at x 1444 would run off the screen, so it is moved to 1280 - 350 = 930.
    QTest::newRow("strip parked off the right edge")
        << Chooser(1200, 300) << kList << kScreen << QPoint(930, 322);
    // The second screen's own left edge, 1280, limits x.
    QTest::newRow("parked off the left of a second screen")
        << Chooser(1280 - 592, 300) << kList << QRect(1280, 0, 1920, 1080) << QPoint(1280, 322);
    // 700 pixels fit neither below (322 + 700 > 800) nor above (302 - 700 < 0), so the list starts
    // at the screen's top.
    QTest::newRow("a list taller than the room below and above")
        << Chooser(3, 300) << QSize(350, 700) << kScreen << QPoint(247, 0);
    QTest::newRow("a list taller than the screen starts at its top")
        << Chooser(3, 300) << QSize(350, 900) << kScreen << QPoint(247, 0);
    QTest::newRow("a list wider than the screen starts at its left")
        << Chooser(3, 3) << QSize(1400, 200) << kScreen << QPoint(0, 25);
}

void TestListPlace::place()
{
    QFETCH(QRect, chooser);
    QFETCH(QSize, list);
    QFETCH(QRect, room);
    QFETCH(QPoint, at);
    QCOMPARE(PlaceList(chooser, list, room), at);
}

QTEST_GUILESS_MAIN(TestListPlace)
#include "tst_listplace.moc"
