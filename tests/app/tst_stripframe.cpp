#include "app/stripframe.h"

#include "twiprecttest.h"

#include <QTest>

using namespace pastewren;

namespace {

constexpr double SW = 19200; // 1280 pixels
constexpr double SH = 12000; // 800 pixels
constexpr TwipRect kScreen{0, 0, SW, SH};
// The strip's measures as its controls are laid out.
const StripMeasures kMeasures = MeasureStrip(435, 1838, 7035);

// Screens by name, as the rows give them.
QList<ScreenArea> Screens(const QString& name)
{
    if (name == "top bar") // a 32-pixel top panel, as GNOME's
        return {{kScreen, {0, 480, SW, SH - 480}}};
    if (name == "left dock") // a 64-pixel dock
        return {{kScreen, {960, 0, SW - 960, SH}}};
    if (name == "two screens") { // a second one to the right, its top 100 pixels lower
        const TwipRect second{SW, 1500, 15360, 11520};
        return {{kScreen, kScreen}, {second, second}};
    }
    return {{kScreen, kScreen}};
}

QPointF Point(const QString& text)
{
    const QStringList xy = text.split(',');
    return {xy.at(0).toDouble(), xy.at(1).toDouble()};
}

// The strip's frame as a window would carry it out, driven by steps as the form hands them on:
//   grab X,Y      the pointer goes to X,Y twips inside the strip (no event)
//   press L|R|M   a press of that button where the pointer is
//   by DX,DY      the pointer moves by DX,DY twips
//   release       the button is released where the pointer is
//   dbl           the second press of a double-click
//   screens NAME  the screens' work areas change (see Screens)
//   areachange    the desktop says so
struct Window {
    StripFrame strip;
    QList<ScreenArea> screens;
    TwipRect frame;
    QPointF pointer;

    explicit Window(const QString& screensName) : screens(Screens(screensName))
    {
        frame = StripFrame::Start(screens);
        strip.Shown(frame);
    }

    PointerAt At() const { return {pointer - QPointF(frame.left, frame.top), pointer}; }
    void Take(const std::optional<TwipRect>& to)
    {
        if (to)
            frame = *to;
    }

    void Run(const QString& step)
    {
        const QString verb = step.section(' ', 0, 0);
        const QString argument = step.section(' ', 1);
        if (verb == "grab") {
            pointer = QPointF(frame.left, frame.top) + Point(argument);
        } else if (verb == "press") {
            const Qt::MouseButton button = argument == "L"   ? Qt::LeftButton
                                           : argument == "R" ? Qt::RightButton
                                                             : Qt::MiddleButton;
            strip.Press(button, At().inWindow);
        } else if (verb == "by") {
            pointer += Point(argument);
            Take(strip.Move(At(), frame));
        } else if (verb == "release") {
            Take(strip.Release(pointer, frame, screens, kMeasures));
        } else if (verb == "dbl") {
            Take(strip.DoubleClick(pointer, frame, screens, kMeasures));
        } else if (verb == "screens") {
            screens = Screens(argument);
        } else if (verb == "areachange") {
            Take(strip.WorkAreaChange(frame, screens, kMeasures));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
};

// A left click, and a double-click, as the window system sends them.
const QStringList kClick{"press L", "release"};
const QStringList kDoubleClick{"press L", "release", "dbl", "release"};

} // namespace

class TestStripFrame : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

void TestStripFrame::steps_data()
{
    QTest::addColumn<QString>("screens"); // at the start
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<TwipRect>("frame"); // after the steps
    QTest::addColumn<bool>("dragging");

    constexpr double W = 10710; // the strip's full width
    constexpr double H = 360;
    constexpr double F = 483; // folded

    // Dragging: the grabbed point stays under the pointer.
    QTest::newRow("a drag follows the pointer")
        << "" << QStringList{"grab 9750,180", "press L", "by 1500,600", "by 3750,1350"}
        << TwipRect{5295, 1995, W, H} << true;
    QTest::newRow("the release ends the drag")
        << "" << QStringList{"grab 9750,180", "press L", "by 1500,600", "release", "by 3000,0"}
        << TwipRect{1545, 645, W, H} << false;
    QTest::newRow("a press without a move moves nothing")
        << "" << QStringList{"grab 9750,180", "press L", "release"} << TwipRect{45, 45, W, H}
        << false;
    QTest::newRow("a right press grabs nothing")
        << "" << QStringList{"grab 9750,180", "press R", "by 1500,600"} << TwipRect{45, 45, W, H}
        << false;
    QTest::newRow("a middle press grabs nothing")
        << "" << QStringList{"grab 9750,180", "press M", "by 1500,600"} << TwipRect{45, 45, W, H}
        << false;

    // Released, the strip is kept reachable on the work area under the pointer.
    const QStringList drag{"grab 9750,180", "press L"};
    QTest::newRow("released inside") << "" << drag + QStringList{"by 3000,4500", "release"}
                                     << TwipRect{3045, 4545, W, H} << false;
    QTest::newRow("released above the top")
        << "" << drag + QStringList{"by 1500,-300", "release"} << TwipRect{1545, 0, W, H} << false;
    QTest::newRow("released below the bottom")
        << "" << drag + QStringList{"by 1500,13500", "release"} << TwipRect{1545, SH - H, W, H}
        << false;
    QTest::newRow("released past the right edge")
        << "" << drag + QStringList{"by 19050,0", "release"} << TwipRect{SW - F, 45, W, H} << false;
    QTest::newRow("released far off the left")
        << "" << drag + QStringList{"by -10500,0", "release"} << TwipRect{-8873, 45, W, H} << false;
    QTest::newRow("parked off the left")
        << "" << drag + QStringList{"by -3045,0", "release"} << TwipRect{-3000, 45, W, H} << false;
    QTest::newRow("released onto a panel")
        << "top bar" << drag + QStringList{"by 1500,-900", "release"} << TwipRect{1545, 480, W, H}
        << false;
    QTest::newRow("released with the pointer on the second screen")
        << "two screens" << QStringList{"grab 150,300", "press L", "by 21000,1275", "release"}
        << TwipRect{21045, 1500, W, H} << false;

    // A double-click after a left press folds the strip to its icon, and unfolds it.
    QTest::newRow("a double-click folds")
        << "" << QStringList{"grab 120,120"} + kDoubleClick << TwipRect{45, 45, F, H} << false;
    QTest::newRow("a second unfolds to the full width")
        << "" << QStringList{"grab 120,120"} + kDoubleClick + kDoubleClick << TwipRect{45, 45, W, H}
        << false;
    QTest::newRow("folded while parked off the left: pulled to the edge")
        << "" << drag + QStringList{"by -3045,0", "release"} + kDoubleClick << TwipRect{0, 45, F, H}
        << false;
    QTest::newRow("after a right press a double-click folds nothing")
        << "" << QStringList{"grab 120,120", "press R", "release", "dbl", "release"}
        << TwipRect{45, 45, W, H} << false;
    QTest::newRow("a right press after a left one: the double-click folds nothing")
        << "" << QStringList{"grab 120,120"} + kClick + QStringList{"press R", "release", "dbl"}
        << TwipRect{45, 45, W, H} << false;

    // The work area changes: the start place follows until the user has moved the strip.
    QTest::newRow("not moved: to the start place beside a top bar")
        << "" << QStringList{"screens top bar", "areachange"} << TwipRect{45, 525, W, H} << false;
    QTest::newRow("not moved: to the start place beside a dock")
        << "" << QStringList{"screens left dock", "areachange"} << TwipRect{1005, 45, W, H}
        << false;
    QTest::newRow("not moved: the panel gone again")
        << "top bar" << QStringList{"screens", "areachange"} << TwipRect{45, 45, W, H} << false;
    QTest::newRow("a press without a move is no move")
        << "" << drag + QStringList{"release", "screens top bar", "areachange"}
        << TwipRect{45, 525, W, H} << false;
    QTest::newRow("a move within a pixel is no move")
        << "" << drag + QStringList{"by 7,0", "release", "screens top bar", "areachange"}
        << TwipRect{45, 525, W, H} << false;
    QTest::newRow("folded, it follows all the same")
        << "top bar"
        << QStringList{"grab 120,120"} + kDoubleClick + QStringList{"screens", "areachange"}
        << TwipRect{45, 45, F, H} << false;
    QTest::newRow("moved: it stays where the user left it")
        << "" << drag + QStringList{"by 4500,4500", "release", "screens top bar", "areachange"}
        << TwipRect{4545, 4545, W, H} << false;
    QTest::newRow("moved to the top: a panel appearing there pulls it out")
        << "" << drag + QStringList{"by 0,-600", "release", "screens top bar", "areachange"}
        << TwipRect{45, 480, W, H} << false;
    QTest::newRow("while dragging: left to the release")
        << "" << drag + QStringList{"by 0,-600", "screens top bar", "areachange"}
        << TwipRect{45, -555, W, H} << true;
    QTest::newRow("while dragging: the release applies the new area")
        << "" << drag + QStringList{"by 0,-600", "screens top bar", "areachange", "release"}
        << TwipRect{45, 480, W, H} << false;
}

void TestStripFrame::steps()
{
    QFETCH(QString, screens);
    QFETCH(QStringList, steps);
    QFETCH(TwipRect, frame);
    QFETCH(bool, dragging);

    Window window(screens);
    for (const QString& step : std::as_const(steps))
        window.Run(step);
    QCOMPARE(window.frame, frame);
    QCOMPARE(window.strip.Dragging(), dragging);
}

QTEST_MAIN(TestStripFrame)
#include "tst_stripframe.moc"
