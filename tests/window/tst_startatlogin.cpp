// "Start at Login" in the popup menu, against a recording stand-in for the desktop's switch.
#include "app/autostartswitch.h"
#include "stripfixture.h"
#include "window/popupmenu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

const PointerAt kRightPress = PointerAtTwips(1200, 150, {45, 45});

} // namespace

// Each slot builds its own StripFixture, so no switch state, calls or messages carry from one test
// to the next.
class TestStartAtLogin : public QObject {
    Q_OBJECT
private slots:
    void loadPointsAMovedEntryHereAndReads();
    void tickIsReadAfreshAtEachMenu();
    void switching_data();
    void switching();
    void failedSwitchKeepsTheTick_data();
    void failedSwitchKeepsTheTick();
    void switchNotAnswering();
    void noItemWhereTheSystemHasNone();
};

void TestStartAtLogin::loadPointsAMovedEntryHereAndReads()
{
    StripFixture fx;
    fx.platform.autostart->SetOn(true);
    frmPastewren& strip = fx.Load();

    // Loading asks the switch to Repair before it reads IsOn, and makes no other call; any
    // reordering or extra call fails this comparison.
    QCOMPARE(fx.platform.autostart->Calls(), QStringList({"Repair", "IsOn"}));
    QVERIFY(Controls(strip).popupMenu->mnuStartAtLogin->isCheckable());
    QVERIFY(Controls(strip).popupMenu->mnuStartAtLogin->isChecked());
}

void TestStartAtLogin::tickIsReadAfreshAtEachMenu()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    QAction* item = Controls(strip).popupMenu->mnuStartAtLogin;
    QVERIFY(!item->isChecked());

    // The user switches it in the desktop's own settings, then opens the menu: it opens at once
    // with the tick as last known, and the tick follows the answer while the menu is open.
    for (const bool on : {true, false}) {
        fx.platform.autostart->SetOn(on);
        QList<bool> ticks;
        fx.platform.onPopupMenu = [&](QMenu*) {
            ticks << item->isChecked();
            QVERIFY(fx.Settle());
            ticks << item->isChecked();
        };
        strip.Form_MouseDown(Qt::RightButton, kRightPress);
        QCOMPARE(ticks, QList<bool>({!on, on}));
    }
    // Neither pass may raise a message box; a stale tick is corrected quietly.
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestStartAtLogin::switching_data()
{
    QTest::addColumn<bool>("before");
    // Rows are named for what the click does: "ticked" starts off (false) and must end on,
    // "unticked" the reverse.
    QTest::newRow("ticked") << false;
    QTest::newRow("unticked") << true;
}

void TestStartAtLogin::switching()
{
    QFETCH(bool, before);

    StripFixture fx;
    fx.platform.autostart->SetOn(before);
    frmPastewren& strip = fx.Load();
    QAction* item = Controls(strip).popupMenu->mnuStartAtLogin;
    fx.platform.onPopupMenu = [&](QMenu*) {
        // Settling first lets the read started by the menu's opening answer, so the trigger acts
        // on a known state rather than a pending one.
        QVERIFY(fx.Settle());
        item->trigger();
        // Until the system has answered, the tick shows what is true.
        QCOMPARE(item->isChecked(), before);
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.autostart->On(), !before);
    QCOMPARE(item->isChecked(), !before);
    QCOMPARE(fx.platform.autostart->Calls().last(), QString("IsOn"));
    // This uses contains, not equality, because the list also holds the Repair and IsOn calls from
    // loading and from opening the menu.
    QVERIFY(fx.platform.autostart->Calls().contains(before ? "SwitchOff" : "SwitchOn"));
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestStartAtLogin::failedSwitchKeepsTheTick_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("text");

    QTest::newRow("ticking") << false
                             << "Pastewren could not be set to start at login.\n\n"
                                "/home/kay/.config/autostart could not be written: Permission "
                                "denied.";
    QTest::newRow("unticking") << true
                               << "Pastewren could not be stopped from starting at login.\n\n"
                                  "/home/kay/.config/autostart could not be written: Permission "
                                  "denied.";
}

void TestStartAtLogin::failedSwitchKeepsTheTick()
{
    QFETCH(bool, before);
    QFETCH(QString, text);

    StripFixture fx;
    fx.platform.autostart->SetOn(before);
    frmPastewren& strip = fx.Load();
    // The failure is set only after Load, so loading's own Repair and IsOn calls are not affected
    // by it.
    fx.platform.autostart->FailWith(
        AutostartFailure{"/home/kay/.config/autostart", "Permission denied"});
    fx.platform.onPopupMenu = [&](QMenu* menu) {
        QVERIFY(fx.Settle());
        // The item is looked up by object name in the menu handed to the hook, which holds only if
        // the action's objectName is "mnuStartAtLogin".
        menu->findChild<QAction*>("mnuStartAtLogin")->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& message = fx.platform.messages.first();
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, QString("Start at Login"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Stop);
    // After a refused switch, the tick and the switch both keep the value from before the click.
    QCOMPARE(Controls(strip).popupMenu->mnuStartAtLogin->isChecked(), before);
    QCOMPARE(fx.platform.autostart->On(), before);
}

void TestStartAtLogin::switchNotAnswering()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    // With 100 ms of patience, the strip gives up waiting quickly; QTRY_COMPARE then polls within
    // its default timeout until the message appears.
    strip.StartAtLogin()->SetPatience(std::chrono::milliseconds(100));
    QAction* item = Controls(strip).popupMenu->mnuStartAtLogin;

    // The home folder stops answering: the menu still opens, and the tick still answers.
    fx.platform.autostart->Stop();
    // No Settle here: with the switch stopped it could not finish, so the item is triggered at
    // once.
    fx.platform.onPopupMenu = [&](QMenu*) { item->trigger(); };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QTRY_COMPARE(fx.platform.messages.size(), 1);
    // The path comes from Place(), so the expected text matches wherever the switch writes.
    QCOMPARE(fx.platform.messages.first().text,
             "Pastewren could not be set to start at login.\n\n" + fx.platform.autostart->Place() +
                 " could not be written: its folder is not answering.");
    QVERIFY(!item->isChecked());

    // Once it answers, the switch that waited is made, and the tick shows it; no other message.
    fx.platform.autostart->Resume();
    QVERIFY(fx.Settle());
    QVERIFY(item->isChecked());
    QVERIFY(fx.platform.autostart->On());
    QCOMPARE(fx.platform.messages.size(), 1);
}

void TestStartAtLogin::noItemWhereTheSystemHasNone()
{
    StripFixture fx;
    // With no autostart switch on the platform, the item is hidden and StartAtLogin() returns
    // null.
    fx.platform.autostart.reset();
    frmPastewren& strip = fx.Load();
    QVERIFY(!Controls(strip).popupMenu->mnuStartAtLogin->isVisible());
    QVERIFY(!strip.StartAtLogin());

    // The menu works as ever without it.
    fx.platform.onPopupMenu = [&](QMenu*) { Controls(strip).popupMenu->mnuAbout->trigger(); };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.first().title, QString("About Pastewren"));
}

// The moc include is needed because TestStartAtLogin declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestStartAtLogin)
#include "tst_startatlogin.moc"
