// A pick from the keyboard that pastes (pastewren --pick --paste, --snippets --paste,
// --copy NAME --paste): the window the user typed in is asked before anything opens, and the
// text copied is pasted there once, or not at all.
#include "stripfixture.h"

#include "window/templatechooser.h"
#include "window/templatelistpopup.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// Window id that every expected paste must be aimed at; templatePick clears the platform's typing
// window to model the case where there is none.
constexpr quint64 kTypingWindow = 0x2a00007;

// Fills the library with two templates, Invoice and Offer, and one snippet, Sig. Each file holds
// "text of" plus its name, so a copied text shows which file it came from. Then it shows the
// strip.
frmPastewren& ShowLibrary(StripFixture& fx)
{
    fx.Write("Templates/Offer.txt", "text of Offer");
    fx.Write("Templates/Invoice.txt", "text of Invoice");
    fx.Write("Snippets/Sig.txt", "text of Sig");
    return fx.Show();
}

} // namespace

class TestPickPaste : public QObject {
    Q_OBJECT
private slots:
    void templatePick_data();
    void templatePick();
    void snippetPick_data();
    void snippetPick();
    void copyByName_data();
    void copyByName();
    void pastedOnceOnly();
};

// Each row gives: whether the pick pastes, whether a typing window exists, the keys typed, the key
// that ends the pick, the clipboard text expected afterwards (empty for none), and whether one
// paste is expected. "inv" matches only Invoice and "xyz" matches nothing.
void TestPickPaste::templatePick_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("typingWindow"); // false: the user typed in a Wayland program
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // what ends the pick
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("pasted");

    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("Enter pastes") << true << true << "inv" << enter << "text of Invoice" << true;
    QTest::newRow("a plain pick copies only")
        << false << true << "inv" << enter << "text of Invoice" << false;
    QTest::newRow("no window to paste in: copied only")
        << true << false << "inv" << enter << "text of Invoice" << false;
    QTest::newRow("Escape") << true << true << "" << escape << "" << false;
    QTest::newRow("nothing matched") << true << true << "xyz" << enter << "" << false;
}

void TestPickPaste::templatePick()
{
    QFETCH(bool, paste);
    QFETCH(bool, typingWindow);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, copied);
    QFETCH(bool, pasted);

    StripFixture fx;
    frmPastewren& strip = ShowLibrary(fx);
    // Without a typing window the copy still happens but nothing is pasted, as the third row
    // expects.
    if (!typingWindow)
        fx.platform.typingWindow.reset();
    // Cleared so the index of TypingWindow counts from this pick, not from loading the strip.
    fx.platform.calls.clear();
    strip.Form_Pick(paste);
    QVERIFY(fx.Settle());
    TemplateListPopup* list = Controls(strip).cmbSelectionList->List();
    QVERIFY(list->isVisible());
    // The window is asked before the list opens and takes the keys.
    if (paste)
        QCOMPARE(fx.platform.calls.indexOf("TypingWindow"), 0);
    else
        QVERIFY(!fx.platform.calls.contains("TypingWindow"));
    QTest::keyClicks(list->txtFind, typed);
    QTest::keyClick(list->txtFind, Qt::Key(key));
    // What is left open is closed: Escape takes back what was typed, a second closes the list.
    for (int escapes = 0; escapes < 2 && list->isVisible(); ++escapes)
        QTest::keyClick(list->txtFind, Qt::Key_Escape);
    QVERIFY(fx.Settle());
    QTRY_VERIFY(!list->isVisible());

    // value_or turns a clipboard that was never written into an empty string, which is what the
    // Escape and no-match rows expect.
    QCOMPARE(fx.platform.clipboard.value_or(QString()), copied);
    QCOMPARE(fx.platform.pastes.size(), pasted ? 1 : 0);
    if (pasted) {
        // The paste goes to the window reported before the list opened, and carries the same text
        // that was copied.
        QCOMPARE(fx.platform.pastes.first().window, kTypingWindow);
        QCOMPARE(fx.platform.pastes.first().text, copied);
        // Pasted after it is on the clipboard, never before.
        QVERIFY(fx.platform.calls.lastIndexOf("SetClipboardText") <
                fx.platform.calls.lastIndexOf("PasteInto"));
    }
}

void TestPickPaste::snippetPick_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("chosen"); // false: the menu closed without a choice
    QTest::addColumn<bool>("pasted");

    QTest::newRow("a snippet chosen is pasted") << true << true << true;
    QTest::newRow("a plain pick copies only") << false << true << false;
    QTest::newRow("closed without a choice") << true << false << false;
}

void TestPickPaste::snippetPick()
{
    QFETCH(bool, paste);
    QFETCH(bool, chosen);
    QFETCH(bool, pasted);

    StripFixture fx;
    frmPastewren& strip = ShowLibrary(fx);
    // The platform runs this while the menu is shown. Triggering slot 0 there picks Sig, the only
    // snippet, and not triggering it stands for a menu closed without a choice.
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        if (chosen)
            Controls(strip).popupMenu->mnuSnippet[0]->trigger();
    };
    strip.Form_PickSnippet(paste);
    QVERIFY(fx.Settle());

    // The clipboard stays unset unless a snippet was chosen, so a closed menu copies nothing.
    QCOMPARE(fx.platform.clipboard.has_value(), chosen);
    QCOMPARE(fx.platform.pastes.size(), pasted ? 1 : 0);
    if (pasted) {
        QCOMPARE(fx.platform.pastes.first().window, kTypingWindow);
        QCOMPARE(fx.platform.pastes.first().text, QString("text of Sig"));
    }
}

void TestPickPaste::copyByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("stillAsked");
    QTest::addColumn<bool>("pasted");

    QTest::newRow("copied and pasted") << "offer" << true << true << true;
    QTest::newRow("copied only") << "offer" << false << true << false;
    QTest::newRow("no such template") << "nothing" << true << true << false;
    QTest::newRow("the asking program gave up") << "offer" << true << false << false;
}

void TestPickPaste::copyByName()
{
    QFETCH(QString, name);
    QFETCH(bool, paste);
    QFETCH(bool, stillAsked);
    QFETCH(bool, pasted);

    StripFixture fx;
    frmPastewren& strip = ShowLibrary(fx);
    bool answered = false;
    // The arguments are the folder, the name to find, a check of whether the caller still wants
    // the answer, a callback run with the outcome, and whether to paste. The lowercase "offer"
    // still finds Offer.txt.
    strip.Form_CopyByName(
        LibraryReader::Folder::Templates, name, [stillAsked] { return stillAsked; },
        [&answered](bool, const QString&) { answered = true; }, paste);
    // The test waits for the callback rather than checking at once, because the answer may come on
    // a later pass of the event loop.
    QTRY_VERIFY(answered);
    QCOMPARE(fx.platform.pastes.size(), pasted ? 1 : 0);
    if (pasted)
        QCOMPARE(fx.platform.pastes.first().text, QString("text of Offer"));
}

void TestPickPaste::pastedOnceOnly()
{
    StripFixture fx;
    frmPastewren& strip = ShowLibrary(fx);
    strip.Form_Pick(true);
    QVERIFY(fx.Settle());
    TemplateListPopup* list = Controls(strip).cmbSelectionList->List();
    QTest::keyClicks(list->txtFind, "offer");
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.pastes.size(), 1);

    // Copy clicked afterwards, and a plain pick after that, copy only.
    Controls(strip).cmdCopy->click();
    // The list from the first pick is reused here. Enter with nothing typed still copies, as the
    // beep count below shows.
    strip.Form_Pick(false);
    QVERIFY(fx.Settle());
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());
    // Three copies (the pasting pick, the Copy button and the plain pick) give three beeps, yet
    // pastes stays at one, so a paste request does not carry over to later copies.
    QCOMPARE(fx.platform.beeps, 3);
    QCOMPARE(fx.platform.pastes.size(), 1);
}

QTEST_MAIN(TestPickPaste)
#include "tst_pickpaste.moc"
