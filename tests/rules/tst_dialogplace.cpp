/*
 * Data-driven Qt test of PlaceDialog, which takes the strip's rectangle, the dialog's size and the
 * screen's work area, all in twips, and returns the dialog's top-left corner. place_data adds one
 * row per case with the expected point, and place fetches the four columns and compares the result
 * exactly. The rows cover placing the dialog below the strip and centred on it, above it at the
 * bottom of the screen, pulled back inside the area when the strip is parked off an edge, and
 * dialogs larger than the area.
 */
#include "rules/dialogplace.h"

#include "twiprecttest.h"

#include <QTest>

using namespace pastewren;

class TestDialogPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

namespace {

// Pixels in twips, as the strip measures everything.
constexpr double px(double pixels)
{
    // One pixel is 15 twips, so px(1280) is 19200; every expected value here is a whole number of
    // twips.
    return pixels * 15;
}

// A 1280 by 800 screen, and a work area 32 pixels shorter that starts below a top bar.
const TwipRect kScreen{0, 0, px(1280), px(800)};
const TwipRect kBelowTopBar{0, px(32), px(1280), px(768)};
const QSizeF kAbout(px(300), px(150));

} // namespace

void TestDialogPlace::place_data()
{
    QTest::addColumn<TwipRect>("strip");
    QTest::addColumn<QSizeF>("dialog");
    QTest::addColumn<TwipRect>("work");
    QTest::addColumn<QPointF>("at");

    // Centred across the strip (3 + 357 - 150 = 210), 3 pixels below it.
    QTest::newRow("at the start: below, across its middle")
        << TwipRect{px(3), px(3), px(714), px(24)} << kAbout << kScreen << QPointF(px(210), px(30));
    // Below the strip again: 35 + 24 + 3 = 62, the gap counted from the strip's bottom.
    QTest::newRow("below a top bar") << TwipRect{px(3), px(35), px(714), px(24)} << kAbout
                                     << kBelowTopBar << QPointF(px(210), px(62));
    // No room below, so the dialog goes above with the same gap: y = 776 - 3 - 150 = 623; x = 300
    // + 357 - 150 = 507.
    QTest::newRow("at the bottom: above it")
        << TwipRect{px(300), px(776), px(714), px(24)} << kAbout << kScreen
        << QPointF(px(507), px(776 - 3 - 150));
    // Centring would give x = -592 + 357 - 150 = -385, so x is held at the area's left edge, 0.
    QTest::newRow("parked off the left edge: inside the area")
        << TwipRect{px(-592), px(3), px(714), px(24)} << kAbout << kScreen << QPointF(0, px(30));
    // Centring would give 1248 + 357 - 150 = 1455, past 1280 - 300 = 980, so the dialog's right
    // edge meets the area's.
    QTest::newRow("parked off the right edge: inside the area")
        << TwipRect{px(1248), px(400), px(714), px(24)} << kAbout << kScreen
        << QPointF(px(1280 - 300), px(427));
    // A folded strip is only 32 pixels wide, so the dialog centres on it: 400 + 16 - 150 = 266.
    QTest::newRow("folded: across the icon") << TwipRect{px(400), px(3), px(32), px(24)} << kAbout
                                             << kScreen << QPointF(px(400 + 16 - 150), px(30));
    QTest::newRow("on a second screen, whose area is its own")
        << TwipRect{px(1300), px(3), px(714), px(24)} << kAbout
        << TwipRect{px(1280), 0, px(1024), px(768)} << QPointF(px(1300 + 357 - 150), px(30));
    // A low screen: no room below or above the strip; the title bar stays in the area.
    QTest::newRow("no room below or above: kept in the area")
        << TwipRect{px(3), px(100), px(714), px(24)} << QSizeF(px(300), px(250))
        << TwipRect{0, 0, px(1280), px(300)} << QPointF(px(210), px(50));
    // The 900-pixel dialog is taller than the 768-pixel area, so its top goes to the area's top, y
    // = 32.
    QTest::newRow("taller than the area: its title bar at the area's top")
        << TwipRect{px(3), px(35), px(714), px(24)} << QSizeF(px(300), px(900)) << kBelowTopBar
        << QPointF(px(210), px(32));
    // At 1500 pixels the dialog is wider than the 1280-pixel screen, so x is the area's left edge,
    // 0.
    QTest::newRow("wider than the area: its left edge at the area's")
        << TwipRect{px(3), px(3), px(714), px(24)} << QSizeF(px(1500), px(150)) << kScreen
        << QPointF(0, px(30));
}

void TestDialogPlace::place()
{
    QFETCH(TwipRect, strip);
    QFETCH(QSizeF, dialog);
    QFETCH(TwipRect, work);
    QFETCH(QPointF, at);
    QCOMPARE(PlaceDialog(strip, dialog, work), at);
}

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestDialogPlace)
#include "tst_dialogplace.moc"
