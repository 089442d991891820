/*
 * Checks the strip window that a StripFixture builds. Each test makes a fresh fixture and calls
 * Load() or Show() to get the frmPastewren. It then inspects the child controls through
 * Controls(strip) and what the fake platform in fx.platform recorded: calls, clipboard, beeps,
 * messages and topmost requests. Expected geometry is in pixels, worked out from twips at 15 to a
 * pixel. Tests that change the selection or answer the exit question wait on fx.Settle() before
 * checking, and each _data method declares the columns that the test of the same name QFETCHes.
 */
#include "stripfixture.h"
#include "window/captionbox.h"
#include "window/picturewidget.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QPushButton>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

class TestStripWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void stackingLeavesOnlyTheDropDownButtonInSight();
    void startsAtTheSamePlaceAndSize();
    void startsAtTheWorkAreasTopLeft_data();
    void startsAtTheWorkAreasTopLeft();
    void takesTheFocusOnlyWhereTheDesktopNeedsIt_data();
    void takesTheFocusOnlyWhereTheDesktopNeedsIt();
    void controlsCarryNamesForAssistiveTechnology();
    void loadDrawsCaptionGoesOnTopAndFillsChooser();
    void activationFocusesTheSinkAndRecordsWidth();
    void copy_data();
    void copy();
    void copyUsesTheTextAsLoaded();
    void buttonsGiveTheFocusBack();
    void exit_data();
    void exit();
};

void TestStripWindow::layout_data()
{
    // One row per child control, found by object name; the rect is its geometry relative to the
    // strip.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");

    // Twips rounded to whole pixels, 15 to a pixel.
    QTest::newRow("imgIcon") << "imgIcon" << QRect(6, 2, 16, 16);
    QTest::newRow("picCaption") << "picCaption" << QRect(29, 3, 88, 15);
    QTest::newRow("cmbSelectionList") << "cmbSelectionList" << QRect(123, 1, 469, 21);
    QTest::newRow("txtComboText") << "txtComboText" << QRect(126, 4, 448, 17);
    QTest::newRow("Dummy") << "Dummy" << QRect(434, 7, 8, 9);
    // cmdCopy ends at pixel 696 (682 + 15 - 1), so cmdEnd at 697 sits flush against it, and its
    // right edge at 711 stays inside the 714-pixel strip.
    QTest::newRow("cmdCopy") << "cmdCopy" << QRect(682, 3, 15, 15);
    QTest::newRow("cmdEnd") << "cmdEnd" << QRect(697, 3, 15, 15);
}

void TestStripWindow::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);

    // A fresh fixture for each row, so nothing carries over between rows.
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    // findChild searches by objectName, so a renamed control fails this QVERIFY rather than
    // crashing on the compare below.
    auto* widget = strip.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void TestStripWindow::stackingLeavesOnlyTheDropDownButtonInSight()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();

    // Children are painted in list order, the last on top.
    QStringList order;
    // Only direct children are listed, and isWindow drops top-level children such as popups, whose
    // order says nothing about painting inside the strip.
    for (QObject* child : strip.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            order << child->objectName();
    }
    // Dummy lies under the text field and the chooser, so it can hold the focus without being
    // seen, and cmdCopy, listed last, paints above everything.
    QCOMPARE(order, QStringList({"imgIcon", "Dummy", "cmdEnd", "picCaption", "cmbSelectionList",
                                 "txtComboText", "cmdCopy"}));

    // Worked: the chooser spans x 123..591 and the field 126..573, so the field covers all but the
    // chooser's right 18 pixels, its drop-down button, and Dummy at 434..441, 7..15 lies wholly
    // inside the field.
    const QRect chooser = Controls(strip).cmbSelectionList->geometry();
    const QRect field = Controls(strip).txtComboText->geometry();
    QVERIFY(chooser.contains(field.topLeft()));
    QCOMPARE(chooser.right() - field.right(), 18); // 263 twips of drop-down button
    QVERIFY(field.contains(Controls(strip).Dummy->geometry()));
    // The icon and caption are disabled, so they take no input.
    QVERIFY(!Controls(strip).imgIcon->isEnabled());
    QVERIFY(!Controls(strip).picCaption->isEnabled());
}

void TestStripWindow::startsAtTheSamePlaceAndSize()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    // 714 x 24 pixels is 10710 x 360 twips.
    QCOMPARE(strip.geometry(), QRect(3, 3, 714, 24));
    QVERIFY(strip.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(strip.windowFlags().testFlag(Qt::Tool));
    // WA_QuitOnClose makes closing the strip count toward quitting the application.
    QVERIFY(strip.testAttribute(Qt::WA_QuitOnClose));
    // Equal minimum and maximum sizes fix the window's size, so it cannot be resized.
    QCOMPARE(strip.minimumSize(), strip.maximumSize());
    // The fake platform records each call by name, and showing the strip must include a
    // PrepareStripWindow call.
    QVERIFY(fx.platform.calls.contains("PrepareStripWindow"));
}

// Registers ScreenArea with Qt's meta-type system, so QList<ScreenArea> can be a QTest data column
// and be QFETCHed.
Q_DECLARE_METATYPE(pastewren::ScreenArea)

void TestStripWindow::startsAtTheWorkAreasTopLeft_data()
{
    // Each screen is a pair of its full rectangle and its work area, both in twips as x, y, width,
    // height.
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QPoint>("at"); // pixels

    const TwipRect screen{0, 0, 19200, 12000};
    // Worked: a 480-twip panel at the top is 32 pixels, so the strip starts at y 32 + 3 = 35; the
    // bottom panel leaves the top-left at (3, 3).
    QTest::newRow("a top panel") << QList<ScreenArea>{{screen, {0, 480, 19200, 11520}}}
                                 << QPoint(3, 35);
    QTest::newRow("a bottom panel")
        << QList<ScreenArea>{{screen, {0, 0, 19200, 11400}}} << QPoint(3, 3);
    // 960 twips is 64 pixels, so x is 64 + 3 = 67.
    QTest::newRow("a left dock") << QList<ScreenArea>{{screen, {960, 0, 18240, 12000}}}
                                 << QPoint(67, 3);
    const TwipRect right{19200, 0, 19200, 12000};
    // The screen listed first is not the one used: the position comes from the work area of the
    // screen at the origin, 405 twips or 27 pixels down, giving y 30.
    QTest::newRow("two monitors, the one at the origin with a panel, the other primary")
        << QList<ScreenArea>{{right, right}, {screen, {0, 405, 19200, 11595}}} << QPoint(3, 30);
}

void TestStripWindow::startsAtTheWorkAreasTopLeft()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QPoint, at);

    StripFixture fx;
    // Screens are set before Show, which places the strip.
    fx.platform.screens = screens;
    frmPastewren& strip = fx.Show();
    QCOMPARE(strip.geometry(), QRect(at, QSize(714, 24)));
}

void TestStripWindow::takesTheFocusOnlyWhereTheDesktopNeedsIt_data()
{
    QTest::addColumn<bool>("leavesFocusAlone");
    QTest::newRow("desktop hands keys to an open list or menu") << true;
    QTest::newRow("desktop needs the strip activated") << false;
}

void TestStripWindow::takesTheFocusOnlyWhereTheDesktopNeedsIt()
{
    QFETCH(bool, leavesFocusAlone);

    StripFixture fx;
    // Set before Show, so the window flags the strip chooses when shown reflect it.
    fx.platform.leavesFocusAlone = leavesFocusAlone;
    frmPastewren& strip = fx.Show();
    // Where it can, a click on the strip leaves the keyboard focus in the user's program.
    QCOMPARE(strip.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus), leavesFocusAlone);
    // Tool is expected either way; only the focus flag depends on the desktop.
    QVERIFY(strip.windowFlags().testFlag(Qt::Tool));
}

void TestStripWindow::controlsCarryNamesForAssistiveTechnology()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    // Buttons are checked for exact tooltip and accessible-name strings; the chooser and the field
    // only need some accessible name.
    QCOMPARE(Controls(strip).cmdCopy->toolTip(), QString("Copy"));
    QCOMPARE(Controls(strip).cmdEnd->toolTip(), QString("Exit"));
    QCOMPARE(Controls(strip).cmdCopy->accessibleName(), QString("Copy"));
    QCOMPARE(Controls(strip).cmdEnd->accessibleName(), QString("Exit"));
    QVERIFY(!Controls(strip).cmbSelectionList->accessibleName().isEmpty());
    QVERIFY(!Controls(strip).txtComboText->accessibleName().isEmpty());
}

void TestStripWindow::loadDrawsCaptionGoesOnTopAndFillsChooser()
{
    StripFixture fx;
    // b is written before a, so item 0 being a shows the list is sorted by name, not by the order
    // the files were written.
    fx.Write("Templates/b.txt", "bee");
    fx.Write("Templates/a.txt", "ay");
    frmPastewren& strip = fx.Load();

    QCOMPARE(Controls(strip).picCaption->Text(), QString("Pastewren by KZ"));
    // topMost holds each value the strip passed for staying on top; loading must pass true exactly
    // once.
    QCOMPARE(fx.platform.topMost, QList<bool>{true});
    // Loading selects the first template, and its text fills the read-only field.
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 2);
    QCOMPARE(Controls(strip).cmbSelectionList->itemText(0), QString("a"));
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 0);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("ay"));
    QVERIFY(Controls(strip).txtComboText->isReadOnly());
}

void TestStripWindow::activationFocusesTheSinkAndRecordsWidth()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    // 10710 twips is the 714-pixel width at 15 to a pixel.
    QCOMPARE(FrameState(strip).FullWidth(), 10710.0);
    // Activation puts the focus on Dummy, hidden behind the text field.
    QCOMPARE(strip.focusWidget(), Controls(strip).Dummy);
}

void TestStripWindow::copy_data()
{
    // The shared helper supplies rows of file bytes and the text the clipboard should end up with.
    AddFileContentRows();
}

void TestStripWindow::copy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copied);

    StripFixture fx;
    fx.Write("Templates/t.txt", content);
    // A known value first, so a copy that writes nothing cannot pass by chance.
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Show();
    // A real mouse click on the button rather than a direct handler call.
    QTest::mouseClick(Controls(strip).cmdCopy, Qt::LeftButton);

    // Everything from ClearClipboard on must be exactly clear, set, beep, in that order; calls
    // before it are not checked.
    QCOMPARE(fx.platform.calls.mid(fx.platform.calls.indexOf("ClearClipboard")),
             QStringList({"ClearClipboard", "SetClipboardText", "Beep"}));
    QCOMPARE(fx.platform.clipboard, copied);
    // The field shows at most kShownLength characters, whatever the size of the file.
    QVERIFY(Controls(strip).txtComboText->text().size() <= TemplateTextField::kShownLength);
}

void TestStripWindow::copyUsesTheTextAsLoaded()
{
    StripFixture fx;
    fx.Write("Templates/t.txt", "as loaded");
    frmPastewren& strip = fx.Load();
    // Rewriting the file after loading must not change what Copy puts on the clipboard, so Copy
    // uses the text read at load.
    fx.Write("Templates/t.txt", "edited later");
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("as loaded"));
}

void TestStripWindow::buttonsGiveTheFocusBack()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    // Focus is only reported inside an active window, so the test waits for activation before
    // using the buttons.
    QVERIFY(QTest::qWaitForWindowActive(&strip));
    for (QPushButton* button : {Controls(strip).cmdCopy, Controls(strip).cmdEnd}) {
        // The button gets the focus first, so the check shows the click moved the focus away, not
        // that the button never had it.
        button->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(strip.focusWidget(), Controls(strip).Dummy);
        QVERIFY(!button->hasFocus());
    }
}

void TestStripWindow::exit_data()
{
    // Four rows: the End button or the Exit menu item, each answered No and Yes.
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("answerYes");

    QTest::newRow("End, No") << false << false;
    QTest::newRow("End, Yes") << false << true;
    QTest::newRow("Exit item, No") << true << false;
    QTest::newRow("Exit item, Yes") << true << true;
}

void TestStripWindow::exit()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, answerYes);

    StripFixture fx;
    fx.Write("Templates/a.txt", "a");
    fx.Write("Templates/b.txt", "b");
    frmPastewren& strip = fx.Show();
    // The second template is chosen and settled first, so the checks below can show that the
    // question changes neither the selection nor the text.
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    QVERIFY(fx.Settle());
    const QRect before = strip.geometry();

    // Queues the single answer the fake platform gives to the next message box.
    fx.platform.answers = {answerYes ? MessageAnswer::Yes : MessageAnswer::No};
    // Both handlers are called directly; the ternary only picks which one.
    fromMenu ? strip.mnuExit_Click() : strip.cmdEnd_Click();

    // Exactly one question, with this text, title, Yes/No buttons and question icon, whichever way
    // exit was asked for.
    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& question = fx.platform.messages.first();
    QCOMPARE(question.text, QString("Are you sure you wish to exit?"));
    QCOMPARE(question.title, QString("Are you sure?"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(strip.focusWidget(), Controls(strip).Dummy);

    // Yes hides the strip and No keeps it shown; either way the choice, its text and the window's
    // place and size stay as they were.
    QCOMPARE(strip.isVisible(), !answerYes);
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 1);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("b"));
    QCOMPARE(strip.geometry(), before);
}

QTEST_MAIN(TestStripWindow)
#include "tst_stripwindow.moc"
