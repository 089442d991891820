/*
 * Checks PasteKeyFor, which picks the keystroke used to paste into a window from the two parts of
 * its window class, the instance name and the class name. Rows are grouped by result: ordinary
 * programs get Control+V, one set of terminals Shift+Insert, and other terminals Control+Shift+V.
 * The Windows rows leave the instance empty and put the window class name in the class column.
 */
#include "rules/pastekeys.h"

#include <QTest>

using namespace pastewren;

// Registering the enum lets it be a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(pastewren::PasteKey)

class TestPasteKeys : public QObject {
    Q_OBJECT
private slots:
    void keyOfWindow_data();
    void keyOfWindow();
};

void TestPasteKeys::keyOfWindow_data()
{
    // WM_CLASS as the programs set it (xprop), and Windows' class names.
    QTest::addColumn<QString>("instanceName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<PasteKey>("key");

    const auto ctrlV = PasteKey::ControlV;
    const auto ctrlShiftV = PasteKey::ControlShiftV;
    const auto shiftInsert = PasteKey::ShiftInsert;

    QTest::newRow("gedit") << "gedit"
                           << "Gedit" << ctrlV;
    QTest::newRow("a Qt program") << "qt_reader"
                                  << "qt_reader" << ctrlV;
    QTest::newRow("Firefox") << "Navigator"
                             << "firefox-esr" << ctrlV;
    // Empty or unknown names fall back to Control+V.
    QTest::newRow("no class at all") << ""
                                     << "" << ctrlV;
    QTest::newRow("Notepad") << ""
                             << "Notepad" << ctrlV;
    // Recognition is by whole name, so a name that shares its first two letters with the st row's
    // terminal still gets the default.
    QTest::newRow("a name that only begins like a terminal's") << "stalonetray"
                                                               << "stalonetray" << ctrlV;

    QTest::newRow("xterm") << "xterm"
                           << "XTerm" << shiftInsert;
    // The instance here is one a user chose, so the class name alone must decide.
    QTest::newRow("xterm with a name of the user's") << "work"
                                                     << "XTerm" << shiftInsert;
    QTest::newRow("uxterm") << "uxterm"
                            << "UXTerm" << shiftInsert;
    QTest::newRow("urxvt") << "urxvt"
                           << "URxvt" << shiftInsert;
    QTest::newRow("Windows console") << ""
                                     << "ConsoleWindowClass" << shiftInsert;

    QTest::newRow("GNOME Terminal") << "gnome-terminal-server"
                                    << "Gnome-terminal" << ctrlShiftV;
    QTest::newRow("Xfce Terminal") << "xfce4-terminal"
                                   << "Xfce4-terminal" << ctrlShiftV;
    QTest::newRow("MATE Terminal") << "mate-terminal"
                                   << "Mate-terminal" << ctrlShiftV;
    QTest::newRow("Konsole") << "konsole"
                             << "konsole" << ctrlShiftV;
    QTest::newRow("Alacritty") << "Alacritty"
                               << "Alacritty" << ctrlShiftV;
    QTest::newRow("kitty") << "kitty"
                           << "kitty" << ctrlShiftV;
    QTest::newRow("st") << "st-256color"
                        << "st-256color" << ctrlShiftV;
    QTest::newRow("Terminator") << "terminator"
                                << "Terminator" << ctrlShiftV;
    QTest::newRow("Tilix") << "tilix"
                           << "Tilix" << ctrlShiftV;
    QTest::newRow("WezTerm") << "org.wezfurlong.wezterm"
                             << "org.wezfurlong.wezterm" << ctrlShiftV;
    // The reverse case: an empty class with a known instance is still recognised.
    QTest::newRow("a terminal known by its instance alone") << "konsole"
                                                            << "" << ctrlShiftV;
}

void TestPasteKeys::keyOfWindow()
{
    QFETCH(QString, instanceName);
    QFETCH(QString, className);
    QFETCH(PasteKey, key);
    // The UTF-8 bytes are held in locals and passed as pointer and length, so the views below do
    // not rely on a terminating NUL.
    const QByteArray instance = instanceName.toUtf8();
    const QByteArray windowClass = className.toUtf8();
    QCOMPARE(PasteKeyFor({instance.constData(), std::size_t(instance.size())},
                         {windowClass.constData(), std::size_t(windowClass.size())}),
             key);
}

QTEST_GUILESS_MAIN(TestPasteKeys)
#include "tst_pastekeys.moc"
