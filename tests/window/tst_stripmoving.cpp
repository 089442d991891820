#include "stripfixture.h"
#include "window/captionbox.h"
#include "window/picturewidget.h"

#include "twiprecttest.h"

#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

constexpr int kStart = 3; // the strip starts at 3, 3 pixels

// Sends real mouse events to the strip, as the window system would deliver them, in pixels.
struct Mouse {
    QWidget* target;

    void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(target, button, {}, at); }
    void move(QPoint at) { QTest::mouseMove(target, at); }
    void release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(target, button, {}, at); }
    // Press, release, double-click, release, as the window system sends a double-click: the
    // second press comes as the double-click event alone.
    void doubleClick(Qt::MouseButton button, QPoint at)
    {
        press(button, at);
        release(button, at);
        QTest::mouseDClick(target, button, {}, at);
        release(button, at);
    }
};

} // namespace

class TestStripMoving : public QObject {
    Q_OBJECT
private slots:
    void dragMovesByThePointerDelta_data();
    void dragMovesByThePointerDelta();
    void releaseAppliesTheLimits_data();
    void releaseAppliesTheLimits();
    void topMostOnLeftReleaseOnly_data();
    void topMostOnLeftReleaseOnly();
    void doubleClick_data();
    void doubleClick();
    void collapseBeforeAnyDragStaysPut();
    void rightDoubleClickDoesNothing();
    void limitsFollowTheScreenUnderThePointer();
    void limitsFollowTheWorkAreaAsItChanges();
    void startPlaceFollowsALateWorkArea_data();
    void startPlaceFollowsALateWorkArea();
    void movedStripKeepsItsPlaceAsTheWorkAreaChanges();
};

void TestStripMoving::dragMovesByThePointerDelta_data()
{
    QTest::addColumn<QString>("grip"); // where the press lands
    QTest::newRow("red surface") << "";
    QTest::newRow("icon") << "imgIcon";
    QTest::newRow("caption") << "picCaption";
}

void TestStripMoving::dragMovesByThePointerDelta()
{
    QFETCH(QString, grip);

    StripFixture fx;
    frmPastewren& strip = fx.Show();
    QWidget* target = grip.isEmpty() ? &strip : strip.findChild<QWidget*>(grip);
    Mouse mouse{target};
    const QPoint at = grip.isEmpty() ? QPoint(600, 12) : QPoint(5, 5);

    mouse.press(Qt::LeftButton, at);
    mouse.move(at + QPoint(100, 40));
    QCOMPARE(strip.pos(), QPoint(kStart + 100, kStart + 40));
    mouse.move(at + QPoint(250, 90)); // the window has moved; the grip stays under the pointer
    QCOMPARE(strip.pos(), QPoint(kStart + 100 + 250, kStart + 40 + 90));
    mouse.release(Qt::LeftButton, at); // the grip is under the pointer again
    QCOMPARE(strip.size(), QSize(714, 24));
}

void TestStripMoving::releaseAppliesTheLimits_data()
{
    QTest::addColumn<QPoint>("dragBy");   // pixels, from the start position
    QTest::addColumn<QPoint>("expected"); // where the strip ends, pixels

    // The screen is 1280 x 800 pixels: 19200 x 12000 twips.
    QTest::newRow("stays inside") << QPoint(200, 300) << QPoint(203, 303);
    QTest::newRow("above the top") << QPoint(100, -20) << QPoint(103, 0);
    QTest::newRow("below the bottom") << QPoint(100, 900) << QPoint(103, 800 - 24);
    QTest::newRow("past the right edge") << QPoint(1270, 0) << QPoint(1248, 3);
    QTest::newRow("far off the left") << QPoint(-700, 0) << QPoint(-592, 3);
    QTest::newRow("parked off the left") << QPoint(-203, 0) << QPoint(-200, 3);
}

void TestStripMoving::releaseAppliesTheLimits()
{
    QFETCH(QPoint, dragBy);
    QFETCH(QPoint, expected);

    StripFixture fx;
    frmPastewren& strip = fx.Show();
    Mouse mouse{&strip};
    const QPoint grip(650, 12);
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + dragBy);
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), expected);
}

void TestStripMoving::topMostOnLeftReleaseOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("topMostCalls");

    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestStripMoving::topMostOnLeftReleaseOnly()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, topMostCalls);

    StripFixture fx;
    frmPastewren& strip = fx.Show();
    fx.platform.topMost.clear();
    // A release without any movement, as after a plain click.
    strip.Form_MouseUp(button, PointerAtTwips(900, 100, {45, 45}));
    QCOMPARE(fx.platform.topMost, QList<bool>(topMostCalls, true));
}

void TestStripMoving::doubleClick_data()
{
    QTest::addColumn<QPoint>("startAt"); // pixels
    QTest::addColumn<QRect>("afterOne");
    QTest::addColumn<QRect>("afterTwo");

    QTest::newRow("on screen") << QPoint(100, 50) << QRect(100, 50, 32, 24)
                               << QRect(100, 50, 714, 24);
    // Collapsing pulls a parked strip back to the left edge.
    QTest::newRow("parked off the left")
        << QPoint(-200, 50) << QRect(0, 50, 32, 24) << QRect(0, 50, 714, 24);
    // Expanded again at the right limit, all but the icon hangs off the right edge.
    QTest::newRow("collapsed at the right limit")
        << QPoint(1248, 50) << QRect(1248, 50, 32, 24) << QRect(1248, 50, 714, 24);
}

void TestStripMoving::doubleClick()
{
    QFETCH(QPoint, startAt);
    QFETCH(QRect, afterOne);
    QFETCH(QRect, afterTwo);

    StripFixture fx;
    frmPastewren& strip = fx.Show();
    strip.move(startAt);
    Mouse mouse{Controls(strip).imgIcon};

    mouse.doubleClick(Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(strip.geometry(), afterOne);
    mouse.doubleClick(Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(strip.geometry(), afterTwo);
}

void TestStripMoving::collapseBeforeAnyDragStaysPut()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    Mouse{&strip}.doubleClick(Qt::LeftButton, QPoint(4, 4));
    QCOMPARE(strip.geometry(), QRect(kStart, kStart, 32, 24));
}

void TestStripMoving::rightDoubleClickDoesNothing()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    int menus = 0;
    fx.platform.onPopupMenu = [&](QMenu*) { ++menus; };

    // The handlers in the order a right double-click raises them.
    const PointerAt at = PointerAtTwips(900, 100, {45, 45});
    strip.Form_MouseDown(Qt::RightButton, at);
    strip.Form_MouseUp(Qt::RightButton, at);
    strip.Form_DblClick(at);
    strip.Form_MouseUp(Qt::RightButton, at);

    QCOMPARE(strip.size(), QSize(714, 24));
    QCOMPARE(menus, 1);
    QVERIFY(fx.platform.topMost == QList<bool>{true}); // only Load's
}

void TestStripMoving::limitsFollowTheScreenUnderThePointer()
{
    StripFixture fx;
    // A second screen right of the first, 1024 x 768 pixels, its top 100 pixels lower.
    const TwipRect second{19200, 1500, 15360, 11520};
    fx.platform.screens = {{{0, 0, 19200, 12000}, {0, 0, 19200, 12000}}, {second, second}};
    frmPastewren& strip = fx.Show();
    Mouse mouse{&strip};
    const QPoint grip(10, 20);

    // Dropped with the pointer on the second screen and the strip's top above that screen's:
    // pulled down onto it, not back onto the first.
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(1400, 85));
    QCOMPARE(strip.pos(), QPoint(1403, 88));
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), QPoint(1403, 100));

    // Collapsed there while hanging off that screen's left edge: it stays on that screen.
    strip.move(1250, 200);
    mouse.doubleClick(Qt::LeftButton, QPoint(40, 10));
    QCOMPARE(strip.geometry(), QRect(1280, 200, 32, 24));
}

void TestStripMoving::limitsFollowTheWorkAreaAsItChanges()
{
    StripFixture fx;
    const TwipRect screen{0, 0, 19200, 12000};
    // A 32-pixel top panel, as GNOME's top bar.
    fx.platform.screens = {{screen, {0, 480, 19200, 11520}}};
    frmPastewren& strip = fx.Show();
    QCOMPARE(strip.pos(), QPoint(3, 35));
    Mouse mouse{&strip};
    const QPoint grip(650, 12);

    // Dragged up onto the panel and past the top: back just below the panel.
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(100, -60));
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), QPoint(103, 32));

    // The panel moved to the bottom: the next release knows it.
    fx.platform.screens = {{screen, {0, 0, 19200, 11520}}};
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(0, 800));
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), QPoint(103, 768 - 24));
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(0, -800));
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), QPoint(103, 0));

    // A 64-pixel dock at the left: parked off the left edge, the allowance counts from the
    // dock, and collapsing there brings the strip out beside it.
    fx.platform.screens = {{screen, {960, 0, 18240, 12000}}};
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(-800, 100));
    mouse.release(Qt::LeftButton, grip);
    QCOMPARE(strip.pos(), QPoint(64 - 592, 100));
    Mouse{Controls(strip).imgIcon}.doubleClick(Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(strip.geometry(), QRect(64, 100, 32, 24));
}

void TestStripMoving::startPlaceFollowsALateWorkArea_data()
{
    QTest::addColumn<TwipRect>("work"); // the work area the desktop publishes late
    QTest::addColumn<QPoint>("place");  // where the strip is then
    QTest::newRow("a top bar, as GNOME's") << TwipRect{0, 480, 19200, 11520} << QPoint(3, 35);
    QTest::newRow("a dock at the left") << TwipRect{960, 0, 18240, 12000} << QPoint(67, 3);
    QTest::newRow("the panel gone again") << TwipRect{0, 0, 19200, 12000} << QPoint(3, 3);
}

void TestStripMoving::startPlaceFollowsALateWorkArea()
{
    QFETCH(TwipRect, work);
    QFETCH(QPoint, place);
    StripFixture fx;
    const TwipRect screen{0, 0, 19200, 12000};
    // At a login the window manager first publishes the whole screen, and the shell its panels
    // only later.
    fx.platform.screens = {{screen, {0, 405, 19200, 11595}}};
    frmPastewren& strip = fx.Show();
    QCOMPARE(strip.pos(), QPoint(3, 30));
    QVERIFY(fx.platform.workAreasChanged);

    fx.platform.screens = {{screen, work}};
    fx.platform.workAreasChanged();
    QCOMPARE(strip.pos(), place);
    QCOMPARE(strip.size(), QSize(714, 24));

    // Folded, it follows the area all the same, and unfolds where it is.
    Mouse{Controls(strip).imgIcon}.doubleClick(Qt::LeftButton, QPoint(8, 8));
    fx.platform.screens = {{screen, {0, 405, 19200, 11595}}};
    fx.platform.workAreasChanged();
    QCOMPARE(strip.geometry(), QRect(3, 30, 32, 24));
    Mouse{Controls(strip).imgIcon}.doubleClick(Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(strip.geometry(), QRect(3, 30, 714, 24));
}

void TestStripMoving::movedStripKeepsItsPlaceAsTheWorkAreaChanges()
{
    StripFixture fx;
    const TwipRect screen{0, 0, 19200, 12000};
    frmPastewren& strip = fx.Show();
    Mouse mouse{&strip};
    const QPoint grip(650, 12);

    // A press and release without a move is no move: the start place still follows.
    mouse.press(Qt::LeftButton, grip);
    mouse.release(Qt::LeftButton, grip);
    fx.platform.screens = {{screen, {0, 480, 19200, 11520}}};
    fx.platform.workAreasChanged();
    QCOMPARE(strip.pos(), QPoint(3, 35));

    // Dragged to the middle of the screen, the strip stays there whatever the panels do.
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(300, 300));
    mouse.release(Qt::LeftButton, grip + QPoint(300, 300));
    QCOMPARE(strip.pos(), QPoint(303, 335));
    fx.platform.screens = {{screen, {0, 0, 19200, 12000}}};
    fx.platform.workAreasChanged();
    QCOMPARE(strip.pos(), QPoint(303, 335));

    // Dragged to the top, then a panel appears there: pulled out from under it, as a release
    // would.
    mouse.press(Qt::LeftButton, grip);
    mouse.move(grip + QPoint(0, -400));
    mouse.release(Qt::LeftButton, grip + QPoint(0, -400));
    QCOMPARE(strip.pos(), QPoint(303, 0));
    fx.platform.screens = {{screen, {0, 480, 19200, 11520}}};
    fx.platform.workAreasChanged();
    QCOMPARE(strip.pos(), QPoint(303, 32));
}

QTEST_MAIN(TestStripMoving)
#include "tst_stripmoving.moc"
