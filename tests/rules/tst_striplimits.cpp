#include "rules/striplimits.h"

#include <QTest>

using namespace pastewren;

namespace {

constexpr double SW = 19200; // 1280 pixels
constexpr double SH = 12000; // 800 pixels
constexpr TwipRect kScreen{0, 0, SW, SH};
// A second screen to the right of the first, lower down.
constexpr TwipRect kRightScreen{SW, 1500, 15000, 9000};
const StripMeasures kMeasures = MeasureStrip(435, 1838, 7035);

} // namespace

Q_DECLARE_METATYPE(pastewren::TwipRect)

namespace pastewren {
char* toString(const TwipRect& r)
{
    return QTest::toString(QStringLiteral("TwipRect(%1, %2, %3 x %4)")
                               .arg(r.left)
                               .arg(r.top)
                               .arg(r.width)
                               .arg(r.height));
}
} // namespace pastewren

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
    QTest::newRow("taller than the screen ends above it")
        << TwipRect{0, -50, 10710, SH + 300} << kScreen << TwipRect{0, -300, 10710, SH + 300};

    QTest::newRow("past the right edge")
        << expanded(SW - 100, 600) << kScreen << expanded(SW - 483, 600);
    QTest::newRow("right limit exactly")
        << expanded(SW - 483, 600) << kScreen << expanded(SW - 483, 600);
    QTest::newRow("collapsed past the right edge")
        << collapsed(SW - 100, 600) << kScreen << collapsed(SW - 483, 600);

    QTest::newRow("far off the left edge")
        << expanded(-10000, 600) << kScreen << expanded(-8873, 600);
    QTest::newRow("left allowance exactly")
        << expanded(-8873, 600) << kScreen << expanded(-8873, 600);
    QTest::newRow("parked within the allowance")
        << expanded(-3000, 600) << kScreen << expanded(-3000, 600);
    QTest::newRow("collapsed off the left edge")
        << collapsed(-100, 600) << kScreen << collapsed(0, 600);
    QTest::newRow("collapsed far off the left edge")
        << collapsed(-10000, 600) << kScreen << collapsed(-8873, 600);
    QTest::newRow("width 499 counts as collapsed") << width(-100, 499) << kScreen << width(0, 499);
    QTest::newRow("width 500 is neither") << width(-100, 500) << kScreen << width(-100, 500);

    QTest::newRow("second screen: inside stays")
        << expanded(SW + 2000, 3000) << kRightScreen << expanded(SW + 2000, 3000);
    QTest::newRow("second screen: above its top")
        << expanded(SW + 2000, 1000) << kRightScreen << expanded(SW + 2000, 1500);
    QTest::newRow("second screen: below its bottom")
        << expanded(SW + 2000, 10400) << kRightScreen << expanded(SW + 2000, 10500 - 360);
    QTest::newRow("second screen: past its right edge")
        << expanded(SW + 15000, 3000) << kRightScreen << expanded(SW + 15000 - 483, 3000);
    QTest::newRow("second screen: collapsed left of it")
        << collapsed(SW - 100, 3000) << kRightScreen << collapsed(SW, 3000);
    QTest::newRow("second screen: far left of it")
        << expanded(SW - 10000, 3000) << kRightScreen << expanded(SW - 8873, 3000);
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

    QTest::newRow("expanded, on screen")
        << TwipRect{3000, 600, 10710, 360} << kScreen << TwipRect{3000, 600, 483, 360};
    QTest::newRow("expanded, parked off the left")
        << TwipRect{-3000, 600, 10710, 360} << kScreen << TwipRect{0, 600, 483, 360};
    QTest::newRow("collapsed at the right limit")
        << TwipRect{SW - 483, 600, 483, 360} << kScreen << TwipRect{SW - 483, 600, 10710, 360};
    QTest::newRow("width 500 expands")
        << TwipRect{100, 600, 500, 360} << kScreen << TwipRect{100, 600, 10710, 360};
    QTest::newRow("width 501 collapses")
        << TwipRect{100, 600, 501, 360} << kScreen << TwipRect{100, 600, 483, 360};
    QTest::newRow("second screen keeps it on that screen")
        << TwipRect{SW - 3000, 3000, 10710, 360} << kRightScreen << TwipRect{SW, 3000, 483, 360};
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
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<qsizetype>("screen");

    QTest::newRow("on the primary") << QPointF(100, 100) << qsizetype(0);
    QTest::newRow("on the second") << QPointF(SW + 100, 2000) << qsizetype(1);
    QTest::newRow("the left edge of the second belongs to it") << QPointF(SW, 2000) << qsizetype(1);
    QTest::newRow("in no screen falls back to the primary")
        << QPointF(SW + 100, 100) << qsizetype(0);
}

void TestStripLimits::chooseScreen()
{
    QFETCH(QPointF, point);
    QFETCH(qsizetype, screen);
    QCOMPARE(ChooseScreen({kScreen, kRightScreen}, point), screen);
}

QTEST_GUILESS_MAIN(TestStripLimits)
#include "tst_striplimits.moc"
