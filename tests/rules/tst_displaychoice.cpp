#include "rules/displaychoice.h"

#include <QTest>

using namespace pastewren;

Q_DECLARE_METATYPE(pastewren::DisplayChoice)

class TestDisplayChoice : public QObject {
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
};

void TestDisplayChoice::choose_data()
{
    QTest::addColumn<bool>("x11Display");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("platformChosen");
    QTest::addColumn<DisplayChoice>("choice");

    QTest::newRow("X11 session") << true << false << false << false << DisplayChoice::X11;
    QTest::newRow("Wayland with XWayland")
        << true << true << true << false << DisplayChoice::ThroughX11;
    QTest::newRow("Wayland display without session type")
        << true << true << false << false << DisplayChoice::ThroughX11;
    QTest::newRow("Wayland without XWayland")
        << false << true << true << false << DisplayChoice::AsConfigured;
    QTest::newRow("Wayland, platform chosen by the user")
        << true << true << true << true << DisplayChoice::AsConfigured;
    QTest::newRow("no display at all")
        << false << false << false << false << DisplayChoice::NoDesktop;
    QTest::newRow("no display, platform chosen (offscreen)")
        << false << false << false << true << DisplayChoice::AsConfigured;
}

void TestDisplayChoice::choose()
{
    QFETCH(bool, x11Display);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, waylandSession);
    QFETCH(bool, platformChosen);
    QFETCH(DisplayChoice, choice);

    QCOMPARE(ChooseDisplay({x11Display, waylandDisplay, waylandSession, platformChosen}), choice);
}

QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
