// The switch behind "Start at Login": one request at a time on its own thread, and of those asked
// meanwhile only the newest waiting.
#include "app/autostartswitch.h"
#include "fakeautostart.h"

#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

class TestAutostartSwitch : public QObject {
    Q_OBJECT
private slots:
    void whileStuckOnlyTheNewestWaits_data();
    void whileStuckOnlyTheNewestWaits();
};

void TestAutostartSwitch::whileStuckOnlyTheNewestWaits_data()
{
    QTest::addColumn<QStringList>("asked"); // while the first reading is stuck
    QTest::addColumn<QStringList>("calls"); // what the system is asked after it
    QTest::addColumn<bool>("on");

    QTest::newRow("readings are answered by one")
        << QStringList{"Read", "Read", "Read"} << QStringList{"IsOn"} << false;
    QTest::newRow("the user's last word counts")
        << QStringList{"On", "Off", "Read", "On"} << QStringList{"SwitchOn", "IsOn"} << true;
    QTest::newRow("a change is not undone by a reading or a repair")
        << QStringList{"On", "Read", "Repair"} << QStringList{"SwitchOn", "IsOn"} << true;
    QTest::newRow("a repair takes the place of a reading")
        << QStringList{"Read", "Repair"} << QStringList{"Repair", "IsOn"} << false;
}

void TestAutostartSwitch::whileStuckOnlyTheNewestWaits()
{
    QFETCH(QStringList, asked);
    QFETCH(QStringList, calls);
    QFETCH(bool, on);

    auto system = std::make_shared<FakeAutostart>();
    AutostartSwitch autostart(system);
    QList<bool> read;
    connect(&autostart, &AutostartSwitch::read, this, [&](bool state) { read << state; });

    system->Stop();
    autostart.Refresh(); // handed to the worker at once, where it waits in the system
    for (const QString& request : asked) {
        if (request == "Read")
            autostart.Refresh();
        else if (request == "Repair")
            autostart.Repair();
        else
            autostart.Switch(request == "On");
    }
    system->Resume();
    QTRY_VERIFY(autostart.IsIdle());

    QCOMPARE(system->Calls(), QStringList{"IsOn"} + calls);
    QCOMPARE(read.size(), 2);
    QCOMPARE(autostart.IsOn(), on);
}

QTEST_GUILESS_MAIN(TestAutostartSwitch)
#include "tst_autostartswitch.moc"
