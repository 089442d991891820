/*
 * Data-driven Qt tests of ChooseDisplay, CanStart and DisplayNotice. choose_data gives what is
 * present (an X display, a Wayland display, a Wayland session type, a platform request string,
 * Qt's Wayland support) along with the DisplayChoice expected. choose packs those five values into
 * one brace-initialised input and compares the choice. The second pair of slots checks, for each
 * DisplayChoice, whether the program may start and whether DisplayNotice returns a non-empty
 * one-line notice.
 */
#include "rules/displaychoice.h"

#include <QTest>

using namespace pastewren;

// Needed so DisplayChoice can be a QTest column and be compared by QCOMPARE.
Q_DECLARE_METATYPE(pastewren::DisplayChoice)

class TestDisplayChoice : public QObject {
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
    void stoppingChoicesSayWhyInOneLine_data();
    void stoppingChoicesSayWhyInOneLine();
};

void TestDisplayChoice::choose_data()
{
    QTest::addColumn<bool>("x11Display");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<QString>("platformRequest");
    QTest::addColumn<bool>("waylandSupport");
    QTest::addColumn<DisplayChoice>("choice");

    QTest::newRow("X11 session") << true << false << false << "" << false << DisplayChoice::X11;
    // An X display and a Wayland display together give ThroughX11, with or without a Wayland
    // session type.
    QTest::newRow("Wayland with XWayland")
        << true << true << true << "" << true << DisplayChoice::ThroughX11;
    QTest::newRow("Wayland display without session type")
        << true << true << false << "" << false << DisplayChoice::ThroughX11;
    QTest::newRow("Wayland alone, Qt speaks Wayland")
        << false << true << true << "" << true << DisplayChoice::NativeWayland;
    QTest::newRow("Wayland alone, Qt cannot speak Wayland")
        << false << true << true << "" << false << DisplayChoice::NoWaylandSupport;
    QTest::newRow("no display at all")
        << false << false << false << "" << true << DisplayChoice::NoDesktop;
    // A request of only a space is treated like no request, so the choice rests on the displays
    // alone.
    QTest::newRow("a blank request is no request")
        << true << false << false << " " << false << DisplayChoice::X11;

    QTest::newRow("X11 asked for, X display there")
        << true << true << true << "xcb" << false << DisplayChoice::X11;
    QTest::newRow("X11 asked for, no X display")
        << false << false << false << "xcb" << false << DisplayChoice::NoX11Display;
    // Text after a colon in a request is ignored: "xcb:nograb" still asks for X11, which fails
    // here even though Wayland would have worked.
    QTest::newRow("X11 asked for with options, no X display")
        << false << true << true << "xcb:nograb" << true << DisplayChoice::NoX11Display;
    QTest::newRow("Wayland asked for in a Wayland session")
        << true << true << true << "wayland" << true << DisplayChoice::NativeWayland;
    QTest::newRow("Wayland asked for, Qt cannot speak it")
        << true << true << true << "wayland" << false << DisplayChoice::NoWaylandSupport;
    // "wayland-egl" counts as a Wayland request; with no Wayland display the result is NoDesktop
    // even though an X display exists.
    QTest::newRow("Wayland asked for, no Wayland display")
        << true << false << false << "wayland-egl" << true << DisplayChoice::NoDesktop;
    // Semicolon-separated requests are tried in order: Wayland is asked for first but Qt cannot
    // speak it, so xcb is used with the X display.
    QTest::newRow("Wayland, else X11: Wayland missing")
        << true << true << true << "wayland;xcb" << false << DisplayChoice::X11;
    // With no X display either, the result is the Wayland entry's reason, NoWaylandSupport, not
    // NoX11Display.
    QTest::newRow("Wayland, else X11: neither")
        << false << true << false << "wayland;xcb" << false << DisplayChoice::NoWaylandSupport;
    // xcb comes first but there is no X display, so the next entry, Wayland, is taken.
    QTest::newRow("X11, else Wayland: Wayland alone")
        << false << true << false << "xcb;wayland" << true << DisplayChoice::NativeWayland;
    QTest::newRow("another platform (offscreen)")
        << false << false << false << "offscreen" << false << DisplayChoice::AsConfigured;
    // A missing X display does not stop the list: vnc is a platform not handled here and gives
    // AsConfigured.
    QTest::newRow("another platform after a missing X display")
        << false << false << false << "xcb;vnc" << false << DisplayChoice::AsConfigured;
}

void TestDisplayChoice::choose()
{
    QFETCH(bool, x11Display);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, waylandSession);
    QFETCH(QString, platformRequest);
    QFETCH(bool, waylandSupport);
    QFETCH(DisplayChoice, choice);

    // The braces fill the input in the columns' order, so the order of that struct's fields has to
    // match.
    QCOMPARE(ChooseDisplay(
                 {x11Display, waylandDisplay, waylandSession, platformRequest, waylandSupport}),
             choice);
}

void TestDisplayChoice::stoppingChoicesSayWhyInOneLine_data()
{
    QTest::addColumn<DisplayChoice>("choice");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("notice");

    QTest::newRow("no desktop") << DisplayChoice::NoDesktop << false << true;
    QTest::newRow("no X display") << DisplayChoice::NoX11Display << false << true;
    QTest::newRow("no Wayland support") << DisplayChoice::NoWaylandSupport << false << true;
    // NativeWayland is the only choice in these rows that lets the program start and still returns
    // a notice.
    QTest::newRow("native Wayland warns") << DisplayChoice::NativeWayland << true << true;
    QTest::newRow("X11") << DisplayChoice::X11 << true << false;
    QTest::newRow("through X11") << DisplayChoice::ThroughX11 << true << false;
    QTest::newRow("as configured") << DisplayChoice::AsConfigured << true << false;
}

void TestDisplayChoice::stoppingChoicesSayWhyInOneLine()
{
    QFETCH(DisplayChoice, choice);
    QFETCH(bool, starts);
    QFETCH(bool, notice);

    QCOMPARE(CanStart(choice), starts);
    const QString text = DisplayNotice(choice);
    QCOMPARE(!text.isEmpty(), notice);
    // Any notice, including an empty one, must fit on one line.
    QVERIFY(!text.contains(u'\n'));
}

QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
