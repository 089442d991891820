/*
 * Checks the placement rules for a strip window measured in twips: clamping it to a screen's
 * edges, switching it between collapsed and expanded width, choosing the screen under a point, and
 * placing it at start-up. Every case shares one set of measures from MeasureStrip, whose two
 * values the first test pins, so the other rows can quote 483 and 8873 directly. Screens come as
 * ScreenArea pairs of a whole-screen rectangle and the work area panels leave over; the rows show
 * which limit follows which rectangle.
 */
#include "rules/striplimits.h"

#include "twiprecttest.h"

#include <QTest>

using namespace pastewren;

namespace {

// With 15 twips to a pixel, 1280 pixels make 19200; the panel sizes below use the same scale, 32
// pixels as 480.
constexpr double SW = 19200; // 1280 pixels
constexpr double SH = 12000; // 800 pixels
constexpr TwipRect kScreen{0, 0, SW, SH};
// A second screen to the right of the first, lower down.
constexpr TwipRect kRightScreen{SW, 1500, 15000, 9000};
// Collapsed width 483 and left allowance 8873, as measures() asserts; 8873 equals 1838 + 7035.
const StripMeasures kMeasures = MeasureStrip(435, 1838, 7035);

// Work areas of the first screen beside a desktop's panels, as the desktops measured have them.
constexpr TwipRect kBelowTopPanel{0, 480, SW, SH - 480};   // GNOME's top bar, 32 pixels
constexpr TwipRect kAboveBottomPanel{0, 0, SW, SH - 600};  // a 40-pixel bottom panel
// 960 twips from the left is where strips beside the dock start and where its left allowance is
// counted from.
constexpr TwipRect kRightOfLeftDock{960, 0, SW - 960, SH}; // a 64-pixel dock at the left
// Two screens side by side, a top panel on the first only.
const QList<ScreenArea> kPanelOnOne = {{kScreen, kBelowTopPanel},
                                       {{SW, 0, SW, SH}, {SW, 0, SW, SH}}};

} // namespace

Q_DECLARE_METATYPE(pastewren::ScreenArea)

class TestStripLimits : public QObject {
    Q_OBJECT
private slots:
    void measures();
    void edgeLimits_data();
    void edgeLimits();
    void collapseOrExpand_data();
    void collapseOrExpand();
    void chooseScreen_data();
    void chooseScreen();
    void placeAtStart_data();
    void placeAtStart();
};

void TestStripLimits::measures()
{
    QCOMPARE(kMeasures.collapsedWidth, 483.0);
    QCOMPARE(kMeasures.leftAllowance, 8873.0);
}

void TestStripLimits::edgeLimits_data()
{
    QTest::addColumn<TwipRect>("strip");
    QTest::addColumn<TwipRect>("screen");
    QTest::addColumn<TwipRect>("expected");

    // The expanded strip is 10710 wide, the collapsed one 483, both 360 tall; width() builds
    // strips of a chosen width at a fixed top.
    const auto expanded = [](double left, double top) { return TwipRect{left, top, 10710, 360}; };
    const auto collapsed = [](double left, double top) { return TwipRect{left, top, 483, 360}; };
    const auto width = [](double left, double w) { return TwipRect{left, 600, w, 360}; };

    QTest::newRow("inside stays") << expanded(3000, 600) << kScreen << expanded(3000, 600);
    QTest::newRow("above the top") << expanded(3000, -200) << kScreen << expanded(3000, 0);
    QTest::newRow("below the bottom")
        << expanded(3000, SH - 100) << kScreen << expanded(3000, SH - 360);
    QTest::newRow("bottom exactly at the edge")
        << expanded(3000, SH - 360) << kScreen << expanded(3000, SH - 360);
    QTest::newRow("top exactly at the edge") << expanded(3000, 0) << kScreen << expanded(3000, 0);
    // When the strip cannot fit, its bottom is kept at the screen's bottom: SH + 300 tall with its
    // bottom at SH puts its top at -300.
    QTest::newRow("taller than the screen ends above it")
        << TwipRect{0, -50, 10710, SH + 300} << kScreen << TwipRect{0, -300, 10710, SH + 300};

    // At least the collapsed width stays visible at the right: a left of SW - 100 moves to SW -
    // 483, for collapsed and expanded strips alike.
    QTest::newRow("past the right edge")
        << expanded(SW - 100, 600) << kScreen << expanded(SW - 483, 600);
    QTest::newRow("right limit exactly")
        << expanded(SW - 483, 600) << kScreen << expanded(SW - 483, 600);
    QTest::newRow("collapsed past the right edge")
        << collapsed(SW - 100, 600) << kScreen << collapsed(SW - 483, 600);

    // An expanded strip may hang off the left by up to the left allowance, so -10000 is pulled
    // back to -8873 while -3000 stays.
    QTest::newRow("far off the left edge")
        << expanded(-10000, 600) << kScreen << expanded(-8873, 600);
    QTest::newRow("left allowance exactly")
        << expanded(-8873, 600) << kScreen << expanded(-8873, 600);
    QTest::newRow("parked within the allowance")
        << expanded(-3000, 600) << kScreen << expanded(-3000, 600);
    // A collapsed strip just off the left comes fully back to 0, but one beyond the allowance
    // stops at -8873 like an expanded one.
    QTest::newRow("collapsed off the left edge")
        << collapsed(-100, 600) << kScreen << collapsed(0, 600);
    QTest::newRow("collapsed far off the left edge")
        << collapsed(-10000, 600) << kScreen << collapsed(-8873, 600);
    // Below 500 a strip counts as collapsed and is pulled to 0; at 500 it does not, and -100 lies
    // within the allowance, so it stays.
    QTest::newRow("width 499 counts as collapsed") << width(-100, 499) << kScreen << width(0, 499);
    QTest::newRow("width 500 is neither") << width(-100, 500) << kScreen << width(-100, 500);

    QTest::newRow("second screen: inside stays")
        << expanded(SW + 2000, 3000) << kRightScreen << expanded(SW + 2000, 3000);
    QTest::newRow("second screen: above its top")
        << expanded(SW + 2000, 1000) << kRightScreen << expanded(SW + 2000, 1500);
    // kRightScreen starts at x = SW and spans y 1500 to 1500 + 9000 = 10500, so the strip's top
    // becomes 10500 - 360 = 10140.
    QTest::newRow("second screen: below its bottom")
        << expanded(SW + 2000, 10400) << kRightScreen << expanded(SW + 2000, 10500 - 360);
    QTest::newRow("second screen: past its right edge")
        << expanded(SW + 15000, 3000) << kRightScreen << expanded(SW + 15000 - 483, 3000);
    // The second screen's left, SW, is where a collapsed strip lands, and the allowance is counted
    // from it: SW - 8873.
    QTest::newRow("second screen: collapsed left of it")
        << collapsed(SW - 100, 3000) << kRightScreen << collapsed(SW, 3000);
    QTest::newRow("second screen: far left of it")
        << expanded(SW - 10000, 3000) << kRightScreen << expanded(SW - 8873, 3000);

    // The work area moves the top limit below a top panel, while the left allowance and the bottom
    // keep their own edges.
    QTest::newRow("top panel: dragged up past the top ends below the panel")
        << expanded(3000, -200) << kBelowTopPanel << expanded(3000, 480);
    QTest::newRow("top panel: dropped on the panel ends below it")
        << expanded(3000, 100) << kBelowTopPanel << expanded(3000, 480);
    QTest::newRow("top panel: the bottom is the screen's")
        << expanded(3000, SH - 100) << kBelowTopPanel << expanded(3000, SH - 360);
    QTest::newRow("top panel: parked off the left edge as before")
        << expanded(-3000, 1000) << kBelowTopPanel << expanded(-3000, 1000);
    // kPanelOnOne's second screen has no panel, its rectangle and work area alike, so its top
    // stays 0.
    QTest::newRow("panel on one: the other screen's top is its own")
        << expanded(SW + 3000, -200) << kPanelOnOne[1].work << expanded(SW + 3000, 0);
    // A bottom panel raises the bottom limit: SH - 600 - 360.
    QTest::newRow("bottom panel: dropped on the panel ends above it")
        << expanded(3000, SH - 500) << kAboveBottomPanel << expanded(3000, SH - 600 - 360);
    QTest::newRow("bottom panel: the top is the screen's")
        << expanded(3000, -200) << kAboveBottomPanel << expanded(3000, 0);
    QTest::newRow("left dock: collapsed over the dock ends beside it")
        << collapsed(100, 600) << kRightOfLeftDock << collapsed(960, 600);
    QTest::newRow("left dock: the left allowance counts from the dock")
        << expanded(-10000, 600) << kRightOfLeftDock << expanded(960 - 8873, 600);
    QTest::newRow("left dock: parked within the allowance stays")
        << expanded(-3000, 600) << kRightOfLeftDock << expanded(-3000, 600);
    QTest::newRow("left dock: the right edge is the screen's")
        << expanded(SW - 100, 600) << kRightOfLeftDock << expanded(SW - 483, 600);
}

void TestStripLimits::edgeLimits()
{
    QFETCH(TwipRect, strip);
    QFETCH(TwipRect, screen);
    QFETCH(TwipRect, expected);
    QCOMPARE(ApplyEdgeLimits(strip, screen, kMeasures), expected);
}

void TestStripLimits::collapseOrExpand_data()
{
    QTest::addColumn<TwipRect>("strip");
    QTest::addColumn<TwipRect>("screen");
    QTest::addColumn<TwipRect>("expected");

    // CollapseOrExpand is given the expanded width 10710; collapsing keeps the left unless it lies
    // off the given area, where it moves to that area's left edge.
    QTest::newRow("expanded, on screen")
        << TwipRect{3000, 600, 10710, 360} << kScreen << TwipRect{3000, 600, 483, 360};
    QTest::newRow("expanded, parked off the left")
        << TwipRect{-3000, 600, 10710, 360} << kScreen << TwipRect{0, 600, 483, 360};
    QTest::newRow("collapsed at the right limit")
        << TwipRect{SW - 483, 600, 483, 360} << kScreen << TwipRect{SW - 483, 600, 10710, 360};
    // 500 is the boundary: at 500 or less the strip is taken as collapsed and expands, above it
    // collapses.
    QTest::newRow("width 500 expands")
        << TwipRect{100, 600, 500, 360} << kScreen << TwipRect{100, 600, 10710, 360};
    QTest::newRow("width 501 collapses")
        << TwipRect{100, 600, 501, 360} << kScreen << TwipRect{100, 600, 483, 360};
    // The edge used is that of the given screen: SW - 3000 lies left of kRightScreen, so the
    // collapsed strip starts at SW.
    QTest::newRow("second screen keeps it on that screen")
        << TwipRect{SW - 3000, 3000, 10710, 360} << kRightScreen << TwipRect{SW, 3000, 483, 360};
    QTest::newRow("left dock: collapses beside the dock")
        << TwipRect{-3000, 600, 10710, 360} << kRightOfLeftDock << TwipRect{960, 600, 483, 360};
    QTest::newRow("left dock: expands where it stands")
        << TwipRect{960, 600, 483, 360} << kRightOfLeftDock << TwipRect{960, 600, 10710, 360};
}

void TestStripLimits::collapseOrExpand()
{
    QFETCH(TwipRect, strip);
    QFETCH(TwipRect, screen);
    QFETCH(TwipRect, expected);
    QCOMPARE(CollapseOrExpand(strip, screen, kMeasures, 10710), expected);
}

void TestStripLimits::chooseScreen_data()
{
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<qsizetype>("screen");

    // These screens have no panels, so each work area repeats its rectangle.
    const QList<ScreenArea> twoScreens = {{kScreen, kScreen}, {kRightScreen, kRightScreen}};
    QTest::newRow("on the primary") << twoScreens << QPointF(100, 100) << qsizetype(0);
    QTest::newRow("on the second") << twoScreens << QPointF(SW + 100, 2000) << qsizetype(1);
    // A shared edge belongs to the screen on its right: x = SW ends the first screen and begins
    // the second.
    QTest::newRow("the left edge of the second belongs to it")
        << twoScreens << QPointF(SW, 2000) << qsizetype(1);
    // (SW + 100, 100) is right of the first screen and above the second, which starts at y 1500,
    // so index 0 is returned.
    QTest::newRow("in no screen falls back to the primary")
        << twoScreens << QPointF(SW + 100, 100) << qsizetype(0);
    // A point on the top panel lies outside the work area but inside the screen, and still picks
    // that screen.
    QTest::newRow("panel on one: on that panel is on its screen")
        << kPanelOnOne << QPointF(100, 100) << qsizetype(0);
    QTest::newRow("panel on one: beside the panel is the other screen")
        << kPanelOnOne << QPointF(SW + 100, 100) << qsizetype(1);
}

void TestStripLimits::chooseScreen()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QPointF, point);
    QFETCH(qsizetype, screen);
    QCOMPARE(ChooseScreen(screens, point), screen);
}

void TestStripLimits::placeAtStart_data()
{
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<TwipRect>("expected");

    // The offset of 45 is added to the chosen screen's work area origin: 480 + 45 = 525 under a
    // top panel, 960 + 45 = 1005 beside a left dock, unchanged above a bottom panel.
    const TwipRect start{45, 45, 10710, 360};
    QTest::newRow("no panels") << QList<ScreenArea>{{kScreen, kScreen}} << start;
    QTest::newRow("top panel") << QList<ScreenArea>{{kScreen, kBelowTopPanel}}
                               << TwipRect{45, 525, 10710, 360};
    QTest::newRow("bottom panel") << QList<ScreenArea>{{kScreen, kAboveBottomPanel}} << start;
    QTest::newRow("left dock") << QList<ScreenArea>{{kScreen, kRightOfLeftDock}}
                               << TwipRect{1005, 45, 10710, 360};
    QTest::newRow("panel on one: starts on that one, below the panel")
        << kPanelOnOne << TwipRect{45, 525, 10710, 360};
    // The screen holding the origin wins over list order: it is second here, yet its top panel
    // sets the top.
    QTest::newRow("panel on one, not the primary, holding the origin: starts there")
        << QList<ScreenArea>{{{SW, 0, SW, SH}, {SW, 0, SW, SH}}, {kScreen, kBelowTopPanel}}
        << TwipRect{45, 525, 10710, 360};
    // No screen holds (0, 0), so the first entry is used; its work area starts at (SW, 2000),
    // giving (SW + 45, 2045).
    QTest::newRow("no screen holds the origin: on the primary")
        << QList<ScreenArea>{{kRightScreen, {SW, 2000, 15000, 8500}}}
        << TwipRect{SW + 45, 2045, 10710, 360};
    // With no screens the given rectangle comes back as is.
    QTest::newRow("no screens at all") << QList<ScreenArea>{} << start;
}

void TestStripLimits::placeAtStart()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(TwipRect, expected);
    QCOMPARE(PlaceAtStart({45, 45, 10710, 360}, screens), expected);
}

QTEST_GUILESS_MAIN(TestStripLimits)
#include "tst_striplimits.moc"
