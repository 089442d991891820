/*
 * Drives the strip's right-click menu through StripFixture: the Help menu's items, object names
 * and access keys in every translation, where the menu opens, and the Snippets part built from the
 * snippets folder. Most tests set platform.onPopupMenu, which runs while the menu is shown, to
 * inspect its items and trigger one. They then check the fixture's clipboard, beep count and
 * recorded calls. The helpers read captions and walk submenus by caption, emitting aboutToShow as
 * opening a submenu would. Files are written before Load or Show, or changed between two presses,
 * to show the menu follows the folder as it is at each press and each choice.
 */
#include "stripfixture.h"

#include "app/translations.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// One right press, given in twips, reused by every test that opens the whole menu through
// Form_MouseDown.
const PointerAt kRightPress = PointerAtTwips(1200, 150, {45, 45});

QStringList Captions(const QList<QAction*>& items)
{
    // Lists every item, hidden or not, with separators written as "-", so an expected list shows
    // where the lines fall.
    QStringList captions;
    for (const QAction* item : items)
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

// What a menu shows: the captions of its visible items.
QStringList ShownCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible())
            captions << item->text();
    }
    return captions;
}

// The visible item of a menu with this caption; none when there is none.
QAction* ItemCaptioned(const QMenu* menu, const QString& caption)
{
    // Only visible items match, the same ones ShownCaptions lists, so a hidden item can never be
    // triggered by caption.
    for (QAction* item : menu->actions()) {
        if (item->isVisible() && item->text() == caption)
            return item;
    }
    return nullptr;
}

// Opens the submenus with these captions in turn, from the Snippets menu, as the user does;
// returns the last, or none where one is missing.
QMenu* OpenSubmenus(const PopupMenu& menu, const QStringList& captions)
{
    // Starts from Snippets itself, so an empty caption list returns that menu and lets a test read
    // the top level.
    QMenu* open = menu.mnuSnippets;
    for (const QString& caption : captions) {
        const QAction* item = ItemCaptioned(open, caption);
        if (!item || !item->menu())
            return nullptr;
        open = item->menu();
        // Emitted for each submenu in turn, as opening it would, before its items are read or the
        // next caption is looked up.
        emit open->aboutToShow();
    }
    return open;
}

} // namespace

class TestPopupMenu : public QObject {
    Q_OBJECT
private slots:
    void itemsInOrder();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void rightPressOpensTheMenuAtThePointer_data();
    void rightPressOpensTheMenuAtThePointer();
    void snippetSlots_data();
    void snippetSlots();
    void everySnippetCopiesItsOwnFile();
    void snippetContents_data();
    void snippetContents();
    void snippetIsReadWhenChosen();
    void snippetsMenuFromTheKeyboard();
    void choosingLeavesTheStripAlone();
    void missingFolderIsCreatedAgain();
    void snippetsFolderIsAFile();
    void unreadableSnippet_data();
    void unreadableSnippet();
    void snippetGroups_data();
    void snippetGroups();
    void groupsFollowTheListing();
};

void TestPopupMenu::itemsInOrder()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    PopupMenu& menu = *Controls(strip).popupMenu;

    QCOMPARE(menu.mnuHelp->title(), QString("Help"));
    QCOMPARE(Captions(menu.mnuHelp->actions()),
             QStringList({"S&nippets", "&Snippets Folder", "&Template Folder",
                          "New Te&mplate from Clipboard\u2026", "New Sni&ppet from Clipboard\u2026",
                          "Ed&it Template", "-", "Pastewren &Help", "-", "&About", "Visit &Website",
                          "&Email Author", "Start at &Login", "-", "E&xit"}));
    QStringList names;
    // A submenu reports its menu's objectName and a plain item its own, so one list names both
    // kinds in menu order.
    for (const QAction* item : menu.mnuHelp->actions())
        names << (item->menu() ? item->menu()->objectName() : item->objectName());
    QCOMPARE(names, QStringList({"mnuSnippets", "mnuSnippetsFolder", "mnuTemplateFolder",
                                 "mnuNewTemplate", "mnuNewSnippet", "mnuEditTemplate", "mnuorhjkd",
                                 "mnuPastewrenHelp", "mnufghjcn", "mnuAbout", "mnuVisitWebsite",
                                 "mnuEmailAuthor", "mnuStartAtLogin", "mnukjdfgn", "mnuExit"}));
    QCOMPARE(menu.mnuSnippet[0]->objectName(), QString("mnuSnippet(0)"));
    // Slot names carry their index in brackets, while slot captions count from one: index 7 reads
    // "8.".
    QCOMPARE(menu.mnuSnippet[7]->text(), QString("8."));
}

void TestPopupMenu::accessKeysAreUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : AvailableTranslations())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPopupMenu::accessKeysAreUnique()
{
    QFETCH(QString, language);
    // The English row passes an empty name, installs en_US and expects an empty name back. Other
    // rows expect their own name back, so a translation that fails to install fails its row.
    QCOMPARE(InstallTranslations(QLocale(language.isEmpty() ? "en_US" : language)), language);
    // Puts English back when the row ends, so later rows and tests start from it.
    const auto english = qScopeGuard([] { InstallTranslations(QLocale("en_US")); });
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    // A key shared by two items would only move between them, choosing neither.
    QStringList keys;
    for (const QAction* item : Controls(strip).popupMenu->mnuHelp->actions()) {
        if (item->isSeparator())
            continue;
        // The access key is the character after the first & that is not followed by another &. For
        // example "S&nippets" gives n and "E&xit" gives x. The key is lowercased so case does not
        // hide a clash.
        const qsizetype amp = item->text().indexOf(QRegularExpression("&[^&]"));
        QVERIFY2(amp >= 0, qPrintable("no access key: " + item->text()));
        keys << item->text().mid(amp + 1, 1).toLower();
    }
    // A set drops repeated keys, so its size equals the list's only when no key is shared.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void TestPopupMenu::rightPressOpensTheMenuAtThePointer_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("red surface") << "";
    QTest::newRow("icon") << "imgIcon";
    QTest::newRow("caption") << "picCaption";
}

void TestPopupMenu::rightPressOpensTheMenuAtThePointer()
{
    QFETCH(QString, where);

    StripFixture fx;
    frmPastewren& strip = fx.Show();
    // An empty name stands for the strip itself; the other rows press on a child found by object
    // name.
    QWidget* target = where.isEmpty() ? &strip : strip.findChild<QWidget*>(where);
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(4, 5));

    QCOMPARE(fx.platform.popupPositions.size(), 1);
    const QPoint local = target->mapTo(&strip, QPoint(4, 5));
    // The press point is mapped onto the strip, offset by 3 on each axis and scaled by 15. For
    // example, a press at (4, 5) on the strip itself is expected at (105, 120).
    QCOMPARE(fx.platform.popupPositions.first(), QPointF(3 + local.x(), 3 + local.y()) * 15);
}

void TestPopupMenu::snippetSlots_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("slotCaptions"); // each slot's caption, "" for Not Set
    QTest::addColumn<QStringList>("more");         // captions under "More"; none means it is hidden

    QTest::newRow("empty folder") << QStringList{} << QStringList(8, "") << QStringList{};
    // Only .txt files, with the extension in any case, become slots, sorted without regard to
    // case. So c, A, b and notes.doc give A, b, c.
    QTest::newRow("three files in name order")
        << QStringList{"c.txt", "A.txt", "b.TXT", "notes.doc"}
        << QStringList{"A", "b", "c", "", "", "", "", ""} << QStringList{};
    QTest::newRow("eight fill every slot")
        << QStringList{"1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "7.txt", "8.txt"}
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << QStringList{};
    QTest::newRow("twelve: the last four under More")
        << QStringList{"01.txt", "02.txt", "03.txt", "04.txt", "05.txt", "06.txt",
                       "07.txt", "08.txt", "09.txt", "10.txt", "11.txt", "12.txt"}
        << QStringList{"01", "02", "03", "04", "05", "06", "07", "08"}
        << QStringList{"09", "10", "11", "12"};
    // Each & in a name is doubled so it shows as itself, and the tab shows as a space. "a&&b"
    // sorts before "Q&A" because case is ignored.
    QTest::newRow("ampersands and tabs shown as they are")
        << QStringList{"Q&A.txt", "a&&b.txt", "tab\there.txt"}
        << QStringList{"a&&&&b", "Q&&A", "tab here", "", "", "", "", ""} << QStringList{};
}

void TestPopupMenu::snippetSlots()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, slotCaptions);
    QFETCH(QStringList, more);

    StripFixture fx;
    // Made even when no file is written, so the empty row has a folder that exists but holds
    // nothing.
    QDir().mkpath(fx.SnippetsFolder());
    for (const QString& file : files)
        fx.Write("Snippets/" + file, file.toUtf8());
    frmPastewren& strip = fx.Load();
    PopupMenu& menu = *Controls(strip).popupMenu;

    bool shown = false;
    fx.platform.onPopupMenu = [&](QMenu* popup) {
        QVERIFY(fx.Settle());
        shown = true;
        QCOMPARE(popup, menu.mnuHelp);
        // An empty slot reads "Not Set" and is disabled but stays visible, so the slots keep their
        // places.
        for (int i = 0; i < PopupMenu::kSlotCount; ++i) {
            const bool set = !slotCaptions[i].isEmpty();
            QCOMPARE(menu.mnuSnippet[i]->text(), set ? slotCaptions[i] : QString("Not Set"));
            QCOMPARE(menu.mnuSnippet[i]->isEnabled(), set);
            QVERIFY(menu.mnuSnippet[i]->isVisible());
        }
        // An empty folder says, above its empty slots, where snippets come from.
        QCOMPARE(menu.mnuSnippetsHint->isVisible(), slotCaptions[0].isEmpty());
        QVERIFY(!menu.mnuSnippetsHint->isEnabled());
        QCOMPARE(menu.mnuMoreSnippets->menuAction()->isVisible(), !more.isEmpty());
        // Emitted before More's items are read, as the user opening More would; every item listed
        // there must be enabled.
        emit menu.mnuMoreSnippets->aboutToShow(); // the user opens "More"
        QCOMPARE(Captions(menu.mnuMoreSnippets->actions()), more);
        for (const QAction* item : menu.mnuMoreSnippets->actions())
            QVERIFY(item->isEnabled());
    };
    // The checks run inside onPopupMenu, and shown proves the callback ran at all, so a menu that
    // never opens fails the test.
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QVERIFY(shown);
}

void TestPopupMenu::everySnippetCopiesItsOwnFile()
{
    // Awkward names check that each item copies its own file: ampersands, a tab, spaces at both
    // ends, a leading dash, non-ASCII letters, an upper-case extension and an empty name. There
    // are eleven, so the later ones are reached under More.
    const QStringList names{"Q&A",   "a&&b", "tab\there", "  spaced  ", "-dash", "Grüße",
                            "Upper", "",     "x",         "y9",         "z10"};
    StripFixture fx;
    for (const QString& name : names) {
        const QString extension = name == "Upper" ? ".TXT" : ".txt";
        fx.Write("Snippets/" + name + extension, ("text of [" + name + "]").toUtf8());
    }
    frmPastewren& strip = fx.Load();

    // Every item, slotCaptions and "More" alike, chosen in turn.
    for (int i = 0; i < names.size(); ++i) {
        // i is captured by reference and each pass installs a fresh callback that picks item i.
        // Slots come first, then More items counted from More's first item, so i equal to
        // kSlotCount picks More's item 0.
        fx.platform.onPopupMenu = [&](QMenu*) {
            QVERIFY(fx.Settle());
            PopupMenu& menu = *Controls(strip).popupMenu;
            if (i < PopupMenu::kSlotCount) {
                menu.mnuSnippet[i]->trigger();
            } else {
                emit menu.mnuMoreSnippets->aboutToShow();
                menu.mnuMoreSnippets->actions().at(i - PopupMenu::kSlotCount)->trigger();
            }
        };
        // Reset so each pass checks a copy made by this choice, not one left from the pass before.
        fx.platform.clipboard.reset();
        strip.Form_MouseDown(Qt::RightButton, kRightPress);
        QVERIFY(fx.Settle());
        // SnippetName maps the chosen index back to a name; it must be one of the files written,
        // and the clipboard must hold that file's text.
        const QString name = Controls(strip).popupMenu->SnippetName(i);
        QVERIFY2(names.contains(name), qPrintable(name));
        QCOMPARE(fx.platform.clipboard, "text of [" + name + "]");
    }
    // One beep per copy: eleven choices, eleven beeps.
    QCOMPARE(fx.platform.beeps, names.size());
}

void TestPopupMenu::snippetsMenuFromTheKeyboard()
{
    StripFixture fx;
    fx.Write("Snippets/a.txt", "first snippet");
    fx.Write("Snippets/b.txt", "second snippet");
    frmPastewren& strip = fx.Show();
    const TwipRect frame = strip.Frame();

    // The Snippets submenu alone, below the strip's left end, with the platform told that the
    // keys must reach it; a snippet chosen there is copied as from the whole menu.
    fx.platform.onPopupMenu = [&](QMenu* popup) {
        QVERIFY(fx.Settle());
        QCOMPARE(popup, Controls(strip).popupMenu->mnuSnippets);
        // Asked again while it is open: it stays the one menu.
        popup->show();
        // Asking again while the menu is shown must not open a second one; the count of
        // ShowPopupMenu below checks that.
        strip.Form_PickSnippet();
        popup->hide();
        // Slot 1 holds b.txt, the second file by name.
        Controls(strip).popupMenu->mnuSnippet[1]->trigger();
    };
    // Cleared so the first three recorded calls belong to this pick: the keyboard pick is begun,
    // the menu shown and the pick ended, in that order.
    fx.platform.calls.clear();
    strip.Form_PickSnippet();
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.calls.mid(0, 3),
             QStringList({"BeginKeyboardPick", "ShowPopupMenu", "EndKeyboardPick"}));
    QCOMPARE(fx.platform.calls.count("ShowPopupMenu"), 1);
    // Opened at the strip's left edge and bottom, taken from the frame read before the pick.
    QCOMPARE(fx.platform.popupPositions,
             QList<QPointF>{QPointF(frame.left, frame.top + frame.height)});
    QCOMPARE(fx.platform.clipboard, QString("second snippet"));
    QCOMPARE(fx.platform.beeps, 1);
}

void TestPopupMenu::snippetContents_data()
{
    AddFileContentRows();
}

void TestPopupMenu::snippetContents()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copied);

    StripFixture fx;
    fx.Write("Snippets/s.txt", content);
    // A known value beforehand lets the comparison tell a written clipboard from one left alone.
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Load();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.clipboard, copied);
    QCOMPARE(fx.platform.beeps, 1);
}

void TestPopupMenu::snippetIsReadWhenChosen()
{
    StripFixture fx;
    const QString path = fx.Write("Snippets/s.txt", "as listed");
    frmPastewren& strip = fx.Load();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        // Rewritten after the menu is built and before the choice. The clipboard getting the new
        // text shows the file is read when chosen, not when listed.
        fx.Write("Snippets/s.txt", "edited\r\nwhile the menu was open\r\n");
        Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.clipboard, QString("edited\r\nwhile the menu was open\r\n"));
    // From ClearClipboard onwards the calls are exactly clear, set and beep, in that order, with
    // nothing after the beep.
    QCOMPARE(fx.platform.calls.mid(fx.platform.calls.indexOf("ClearClipboard")),
             QStringList({"ClearClipboard", "SetClipboardText", "Beep"}));
    Q_UNUSED(path);
}

void TestPopupMenu::choosingLeavesTheStripAlone()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "a");
    fx.Write("Templates/b.txt", "b");
    fx.Write("Snippets/s.txt", "snippet");
    frmPastewren& strip = fx.Show();
    // The second template is selected so that any reset to the first would show in the checks
    // below.
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    const QRect before = strip.geometry();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.clipboard, QString("snippet"));
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 1);
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 2);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("b"));
    // Copying a snippet must leave the chosen template, the list's size, the text field and the
    // strip's geometry as they were.
    QCOMPARE(strip.geometry(), before);
}

void TestPopupMenu::missingFolderIsCreatedAgain()
{
    StripFixture fx;
    fx.Write("Snippets/s.txt", "snippet");
    frmPastewren& strip = fx.Load();
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).popupMenu->mnuSnippet[0]->text(), QString("s"));

    // The folder is deleted between two right presses; the next press must make it again and show
    // the slot empty.
    QVERIFY(QDir(fx.SnippetsFolder()).removeRecursively());
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QVERIFY(QDir(fx.SnippetsFolder()).exists());
    QCOMPARE(Controls(strip).popupMenu->mnuSnippet[0]->text(), QString("Not Set"));
}

void TestPopupMenu::snippetsFolderIsAFile()
{
    StripFixture fx;
    // A plain file takes the folder's name: every slot is empty and disabled, and the menu still
    // opens once.
    fx.Write("Snippets", "not a folder");
    frmPastewren& strip = fx.Load();
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    for (const QAction* slot : Controls(strip).popupMenu->mnuSnippet) {
        QCOMPARE(slot->text(), QString("Not Set"));
        QVERIFY(!slot->isEnabled());
    }
    QCOMPARE(fx.platform.popupPositions.size(), 1);
}

void TestPopupMenu::unreadableSnippet_data()
{
    AddSpoiledFileRows();
}

void TestPopupMenu::unreadableSnippet()
{
    QFETCH(QString, spoil);

    StripFixture fx;
    const QString path = fx.Write("Snippets/s.txt", "snippet");
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Load();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        // The slot is chosen only when Spoil reports that it spoiled the file. Either way the
        // clipboard must stay "before", with no beep and no message.
        if (Spoil(path, spoil))
            Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestPopupMenu::snippetGroups_data()
{
    QTest::addColumn<QStringList>("submenus"); // opened in turn from Snippets
    QTest::addColumn<QStringList>("captions"); // what the last one shows
    QTest::addColumn<QString>("chosen");       // the item chosen there
    QTest::addColumn<QString>("copied");

    QStringList big;
    // Names 01 to 08, padded to two digits, so 3 gives "03".
    for (int i = 1; i <= 8; ++i)
        big << QString("%1").arg(i, 2, 10, QChar('0'));
    // At the top level, groups come first in name order, then the one loose snippet a takes the
    // first slot, and the other slots show Not Set.
    QTest::newRow("Snippets: its groups first, then its own in its slots")
        << QStringList{}
        << QStringList{"Big",     "Sales",   "Support", "a",       "Not Set", "Not Set",
                       "Not Set", "Not Set", "Not Set", "Not Set", "Not Set"}
        << "a"
        << "text of a";
    // Support/.hidden is written but not listed, and the group EU comes before the snippets Q&A
    // and Refund.
    QTest::newRow("a group: its groups, then its snippets")
        << QStringList{"Support"} << QStringList{"EU", "Q&&A", "Refund"} << "Refund"
        << "text of Support/Refund";
    QTest::newRow("a group nested in a group")
        << QStringList{"Support", "EU"} << QStringList{"Other", "Refund"} << "Refund"
        << "text of Support/EU/Refund";
    QTest::newRow("the same name in another group")
        << QStringList{"Sales"} << QStringList{"Refund"} << "Refund"
        << "text of Sales/Refund";
    // Big holds ten snippets: its first eight, then a More submenu holding 09 and 10.
    QTest::newRow("a group of more than eight: eight, then More")
        << QStringList{"Big"} << big + QStringList{"More"} << "08"
        << "text of Big/08";
    QTest::newRow("More in a group")
        << QStringList{"Big", "More"} << QStringList{"09", "10"} << "10"
        << "text of Big/10";
}

void TestPopupMenu::snippetGroups()
{
    QFETCH(QStringList, submenus);
    QFETCH(QStringList, captions);
    QFETCH(QString, chosen);
    QFETCH(QString, copied);

    StripFixture fx;
    // Each file holds "text of" plus its path under Snippets, so the clipboard names the exact
    // file; Refund exists in three places.
    for (const QString name :
         {"a", "Sales/Refund", "Support/Refund", "Support/Q&A", "Support/EU/Refund",
          "Support/EU/Other", "Support/.hidden", "Big/01", "Big/02", "Big/03", "Big/04", "Big/05",
          "Big/06", "Big/07", "Big/08", "Big/09", "Big/10"})
        fx.Write("Snippets/" + name + ".txt", ("text of " + name).toUtf8());
    frmPastewren& strip = fx.Load();
    PopupMenu& menu = *Controls(strip).popupMenu;
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        // An empty submenu list leaves open on Snippets itself, for the top-level row.
        QMenu* open = OpenSubmenus(menu, submenus);
        QVERIFY(open);
        QCOMPARE(ShownCaptions(open), captions);
        QAction* item = ItemCaptioned(open, chosen);
        QVERIFY(item);
        item->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.clipboard, copied);
    QCOMPARE(fx.platform.beeps, 1);
}

void TestPopupMenu::groupsFollowTheListing()
{
    StripFixture fx;
    fx.Write("Snippets/Support/Refund.txt", "refund");
    fx.Write("Snippets/Old/x.txt", "x");
    frmPastewren& strip = fx.Load();
    PopupMenu& menu = *Controls(strip).popupMenu;
    // A QPointer turns null once the Old submenu is deleted, which the end of the test waits for.
    QPointer<QMenu> old;
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        old = OpenSubmenus(menu, {"Old"});
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QVERIFY(old);

    // Files and groups come and go between two right presses.
    QVERIFY(QDir(fx.SnippetsFolder() + "/Old").removeRecursively());
    fx.Write("Snippets/Support/Apology.txt", "apology");
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        // Support is now the only group and no snippet sits at the top level, so Not Set follows
        // it at once.
        QCOMPARE(ShownCaptions(menu.mnuSnippets).mid(0, 2), QStringList({"Support", "Not Set"}));
        QMenu* support = OpenSubmenus(menu, {"Support"});
        QVERIFY(support);
        // Apology was added after the first press and shows before Refund, so the group's listing
        // is read again at this press.
        QCOMPARE(ShownCaptions(support), QStringList({"Apology", "Refund"}));
        ItemCaptioned(support, "Refund")->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.clipboard, QString("refund"));
    // The submenu of the group that has gone goes too.
    QTRY_VERIFY(!old);
    // Only Support's submenu is left among the group menus once Old has gone.
    QCOMPARE(menu.mnuSnippetGroups.size(), 1);
}

QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
