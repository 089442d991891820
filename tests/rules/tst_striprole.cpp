/*
 * Checks ChooseStripRole, which picks the strip's window role from the name the running window
 * manager reports. Every row expects Dock except the one that expects Utility, and an empty name,
 * as with no window manager, also gives Dock.
 */
#include "rules/striprole.h"

#include <QTest>

using namespace pastewren;

Q_DECLARE_METATYPE(pastewren::StripRole)

class TestStripRole : public QObject {
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
};

void TestStripRole::choose_data()
{
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<StripRole>("role");

    // The names the window managers give themselves (_NET_WM_NAME of their check window).
    QTest::newRow("openbox") << "Openbox" << StripRole::Dock;
    QTest::newRow("mutter") << "Mutter" << StripRole::Dock;
    QTest::newRow("kwin") << "KWin" << StripRole::Dock;
    QTest::newRow("xfwm4") << "Xfwm4" << StripRole::Dock;
    QTest::newRow("icewm") << "IceWM 3.3.1 (Linux/x86_64)" << StripRole::Dock;
    QTest::newRow("fluxbox") << "Fluxbox" << StripRole::Dock;
    QTest::newRow("i3, which makes docks bars") << "i3" << StripRole::Utility;
    QTest::newRow("no window manager") << "" << StripRole::Dock;
}

void TestStripRole::choose()
{
    QFETCH(QString, windowManager);
    QFETCH(StripRole, role);
    QCOMPARE(ChooseStripRole(windowManager), role);
}

QTEST_GUILESS_MAIN(TestStripRole)
#include "tst_striprole.moc"
