// Finding a template by typing in the open list, and picking it with Enter: opened by a click
// (Enter chooses, Copy copies) or from the keyboard (Enter copies at once, and the keyboard goes
// back to the program the user types in).
#include "stripfixture.h"

#include "app/templatelist.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// In listing order.
const QStringList kNames = {"[draft] C++ notes", "Café order", "Invoice reminder", "Offer",
                            "Übergabe"};
// The names of kNames that contain the letter o in either case, in the same order; Übergabe has
// none.
const QStringList kWithO = {"[draft] C++ notes", "Café order", "Invoice reminder", "Offer"};

// A strip whose Templates folder holds a file for each name, its text the name's own.
frmPastewren& ShowWith(StripFixture& fx, const QStringList& names)
{
    // Made up front, so a call with no names still leaves an empty Templates folder.
    QDir().mkpath(fx.TemplatesFolder());
    for (const QString& name : names)
        fx.Write("Templates/" + name + ".txt", ("text of " + name).toUtf8());
    return fx.Show();
}

QString Highlighted(frmPastewren& strip)
{
    // The list view's current row is what Enter would pick; with no current row, as with a
    // no-match line, the result is an empty string.
    const QModelIndex current =
        Controls(strip).cmbSelectionList->List()->lstTemplates->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

TemplateListPopup* OpenByClick(StripFixture& fx, frmPastewren& strip)
{
    // Opens the list as the drop-down button does, then waits for the listing that opening asks
    // for; Settle's result goes unchecked here.
    Controls(strip).cmbSelectionList->showPopup();
    fx.Settle();
    // Returns the chooser's popup list; askedAgainWhileOpenLeavesOneList relies on it staying the
    // same object across requests.
    return Controls(strip).cmbSelectionList->List();
}

TemplateListPopup* OpenByKey(StripFixture& fx, frmPastewren& strip)
{
    // Opens the list through the keyboard path, which the platform records as BeginKeyboardPick
    // and which makes Enter copy at once.
    strip.Form_Pick();
    fx.Settle();
    return Controls(strip).cmbSelectionList->List();
}

} // namespace

class TestTemplateFinding : public QObject {
    Q_OBJECT
private slots:
    void typingNarrowsTheList_data();
    void typingNarrowsTheList();
    void backspaceWidens();
    void escapeClearsThenCloses_data();
    void escapeClearsThenCloses();
    void enterPicksTheHighlightedTemplate_data();
    void enterPicksTheHighlightedTemplate();
    void enterWithNothingToPickDoesNothing_data();
    void enterWithNothingToPickDoesNothing();
    void aNewListingKeepsWhatIsTyped();
    void askedAgainWhileOpenLeavesOneList();
    void eachOpeningStartsFromTheWholeList();
    void groupsInTheList_data();
    void groupsInTheList();
    void theChosenTemplateShowsItsGroup_data();
    void theChosenTemplateShowsItsGroup();
};

void TestTemplateFinding::typingNarrowsTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("highlighted"); // what Enter would pick

    // With nothing typed every name shows and the first is highlighted.
    QTest::newRow("nothing typed: every name") << "" << kNames << kNames.first();
    // Each typed word must be found within the name, in any order: rem in reminder, inv in
    // Invoice.
    QTest::newRow("words in any order")
        << "rem inv" << QStringList{"Invoice reminder"} << "Invoice reminder";
    // Accents and case are folded on both sides: CAFE finds Café, and uberg finds Übergabe.
    QTest::newRow("accents and case ignored")
        << "CAFE" << QStringList{"Café order"} << "Café order";
    QTest::newRow("umlaut typed without it") << "uberg" << QStringList{"Übergabe"} << "Übergabe";
    // o lies inside Invoice and notes as well as at the start of Offer and order, so four names
    // match, kept in listing order.
    QTest::newRow("a letter in several names, in name order") << "o" << kWithO << kWithO.first();
    // Brackets and plus signs are matched as they are, not as pattern syntax.
    QTest::newRow("characters taken literally")
        << "c++ [dr" << QStringList{"[draft] C++ notes"} << "[draft] C++ notes";
    // With no match the list holds one line saying so, and nothing is highlighted for Enter to
    // pick.
    QTest::newRow("no match says so")
        << "xyz" << QStringList{TemplateList::NoMatchLine("xyz")} << QString();
}

void TestTemplateFinding::typingNarrowsTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, highlighted);

    StripFixture fx;
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = OpenByClick(fx, strip);
    // keyClicks types into the find box, which filters as each key arrives.
    QTest::keyClicks(list->txtFind, typed);

    // Typing filters without closing the list, and the typed text stays in the find box at the
    // top.
    QVERIFY(list->isVisible());
    QCOMPARE(list->txtFind->text(), typed); // what was typed shows at the list's top
    QCOMPARE(ListLines(strip.Templates()), lines);
    QCOMPARE(Highlighted(strip), highlighted);
}

void TestTemplateFinding::backspaceWidens()
{
    StripFixture fx;
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = OpenByClick(fx, strip);
    // Worked: offx matches nothing; one Backspace leaves off, which matches only Offer; two more
    // leave o, the four names of kWithO; the last empties the box and every name returns.
    QTest::keyClicks(list->txtFind, "offx");
    QCOMPARE(ListLines(strip.Templates()), QStringList{TemplateList::NoMatchLine("offx")});

    QTest::keyClick(list->txtFind, Qt::Key_Backspace);
    QCOMPARE(ListLines(strip.Templates()), QStringList{"Offer"});
    QTest::keyClick(list->txtFind, Qt::Key_Backspace);
    QTest::keyClick(list->txtFind, Qt::Key_Backspace);
    QCOMPARE(ListLines(strip.Templates()), kWithO);
    QTest::keyClick(list->txtFind, Qt::Key_Backspace);
    QCOMPARE(ListLines(strip.Templates()), kNames);
}

void TestTemplateFinding::escapeClearsThenCloses_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("opened by a click") << false;
    QTest::newRow("opened from the keyboard") << true;
}

void TestTemplateFinding::escapeClearsThenCloses()
{
    QFETCH(bool, byKey);

    StripFixture fx;
    // A known clipboard value, so any copy would show.
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = byKey ? OpenByKey(fx, strip) : OpenByClick(fx, strip);
    QVERIFY(list->isVisible());
    QTest::keyClicks(list->txtFind, "inv");
    // inv leaves only Invoice reminder.
    QCOMPARE(ListLines(strip.Templates()).size(), 1);

    // The first Escape only clears what was typed and widens the list again.
    QTest::keyClick(list->txtFind, Qt::Key_Escape);
    QVERIFY(list->isVisible());
    QCOMPARE(list->txtFind->text(), QString());
    QCOMPARE(ListLines(strip.Templates()), kNames);

    // The second Escape closes the list without choosing: the field keeps the first template from
    // when the strip was shown, nothing is copied and nothing beeps.
    QTest::keyClick(list->txtFind, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(), "text of " + kNames.first());
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
    // A keyboard opening is begun and ended once with the platform; a click opening does neither.
    QCOMPARE(fx.platform.calls.count("BeginKeyboardPick"), byKey ? 1 : 0);
    QCOMPARE(fx.platform.calls.count("EndKeyboardPick"), byKey ? 1 : 0);
}

void TestTemplateFinding::enterPicksTheHighlightedTemplate_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("byMouse"); // a click on the name rather than Enter
    QTest::newRow("opened by a click, Enter: chosen") << false << false;
    QTest::newRow("opened by a click, clicked: chosen") << false << true;
    QTest::newRow("opened from the keyboard, Enter: copied") << true << false;
    QTest::newRow("opened from the keyboard, clicked: copied") << true << true;
}

void TestTemplateFinding::enterPicksTheHighlightedTemplate()
{
    QFETCH(bool, byKey);
    QFETCH(bool, byMouse);

    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = byKey ? OpenByKey(fx, strip) : OpenByClick(fx, strip);
    // Worked: o matches the four names of kWithO, and Down moves from the first to Café order,
    // which is entry 1 in the chooser.
    QTest::keyClicks(list->txtFind, "o");
    QTest::keyClick(list->txtFind, Qt::Key_Down); // the second match
    if (byMouse) {
        // Clicks the centre of the highlighted row instead of pressing Enter.
        const QRect row = list->lstTemplates->visualRect(list->lstTemplates->currentIndex());
        QTest::mouseClick(list->lstTemplates->viewport(), Qt::LeftButton, {}, row.center());
    } else {
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    }
    QVERIFY(fx.Settle());

    QVERIFY(!list->isVisible());
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 1);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("text of Café order"));
    // Opened from the keyboard, the pick also copies and beeps once; opened by a click, it only
    // chooses.
    QCOMPARE(fx.platform.clipboard, byKey ? QString("text of Café order") : QString("before"));
    QCOMPARE(fx.platform.beeps, byKey ? 1 : 0);
    if (byKey) {
        // The keyboard is handed back once the list has closed.
        QCOMPARE(fx.platform.calls.count("BeginKeyboardPick"), 1);
        QCOMPARE(fx.platform.calls.count("EndKeyboardPick"), 1);
        // Begin comes before End in the recorded calls.
        QVERIFY(fx.platform.calls.indexOf("BeginKeyboardPick") <
                fx.platform.calls.indexOf("EndKeyboardPick"));
    } else {
        QVERIFY(!fx.platform.calls.contains("BeginKeyboardPick"));
        // After a click opening, Copy is what puts the chosen text on the clipboard.
        strip.cmdCopy_Click();
        QCOMPARE(fx.platform.clipboard, QString("text of Café order"));
    }
}

void TestTemplateFinding::enterWithNothingToPickDoesNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing matches") << kNames << "zzz" << TemplateList::NoMatchLine("zzz");
    QTest::newRow("no templates yet") << QStringList{} << "" << TemplateList::NoTemplatesLine();
}

void TestTemplateFinding::enterWithNothingToPickDoesNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, typed);
    QFETCH(QString, line);

    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = ShowWith(fx, names);
    // The selection before opening, kept to show that Enter leaves it alone.
    const int chosen = Controls(strip).cmbSelectionList->currentIndex();
    TemplateListPopup* list = OpenByKey(fx, strip);
    QTest::keyClicks(list->txtFind, typed);
    // The only line is the information line, so Down and Return have nothing to pick.
    QCOMPARE(ListLines(strip.Templates()), QStringList{line});
    QTest::keyClick(list->txtFind, Qt::Key_Down);
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());

    // The list stays open, the selection is unchanged and nothing is copied or beeped.
    QVERIFY(list->isVisible());
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), chosen);
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
}

void TestTemplateFinding::aNewListingKeepsWhatIsTyped()
{
    StripFixture fx;
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = OpenByClick(fx, strip);
    QTest::keyClicks(list->txtFind, "o");
    QTest::keyClick(list->txtFind, Qt::Key_Down);
    QCOMPARE(Highlighted(strip), QString("Café order"));

    // Files come and go while the list is open; its next listing arrives.
    QFile::remove(fx.TemplatesFolder() + "/Offer.txt");
    fx.Write("Templates/Brochure.txt", "text of Brochure");
    fx.Write("Templates/Anything.txt", "no match");
    // Asks for a fresh listing directly while the list is open.
    strip.RefreshTemplateList();
    QVERIFY(fx.Settle());

    QCOMPARE(list->txtFind->text(), QString("o"));
    QCOMPARE(ListLines(strip.Templates()),
             QStringList({"[draft] C++ notes", "Brochure", "Café order", "Invoice reminder"}));
    // The highlight stays on Café order, though it moved from the second line to the third.
    QCOMPARE(Highlighted(strip), QString("Café order"));
    // Opened by a click, so Return chooses the template without copying it.
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("text of Café order"));
}

void TestTemplateFinding::askedAgainWhileOpenLeavesOneList()
{
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = OpenByClick(fx, strip);
    QTest::keyClicks(list->txtFind, "off");

    // The key pressed while the list is open: the same list, what was typed kept, and Enter
    // now copies.
    strip.Form_Pick();
    // Asking a second time must not begin another keyboard pick, so the count below stays at 1.
    strip.Form_Pick();
    QVERIFY(list->isVisible());
    QCOMPARE(list->txtFind->text(), QString("off"));
    QCOMPARE(fx.platform.calls.count("BeginKeyboardPick"), 1);
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());
    // Enter copied the only match, Offer, and the keyboard pick ended once.
    QCOMPARE(fx.platform.clipboard, QString("text of Offer"));
    QCOMPARE(fx.platform.calls.count("EndKeyboardPick"), 1);
}

void TestTemplateFinding::eachOpeningStartsFromTheWholeList()
{
    StripFixture fx;
    frmPastewren& strip = ShowWith(fx, kNames);
    TemplateListPopup* list = OpenByClick(fx, strip);
    QTest::keyClicks(list->txtFind, "off");
    // Picks Offer, the only match for off.
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());

    // Reopened by a click after the earlier pick.
    list = OpenByClick(fx, strip);
    QCOMPARE(list->txtFind->text(), QString());
    QCOMPARE(ListLines(strip.Templates()), kNames);
    // The keys start from the template chosen last.
    QCOMPARE(Highlighted(strip), QString("Offer"));
}

namespace {

// Templates in groups (sub-folders), as listed: paths in the folder.
const QStringList kGrouped = {"Refund", "Sales/Refund", "Support/EU/Refund", "Support/Refund",
                              "Welcome"};

} // namespace

void TestTemplateFinding::groupsInTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");

    // Each line shows the template's groups before its name, joined by ›, and lines sort by name
    // level by level, so Refund in the folder itself comes before Sales › Refund.
    QTest::newRow("each with its groups, in name order level by level")
        << ""
        << QStringList{"Refund", "Sales › Refund", "Support › EU › Refund", "Support › Refund",
                       "Welcome"};
    // sup matches the Support group and ref the name, so only the two Support entries are listed.
    QTest::newRow("a group's word and the name's")
        << "sup ref" << QStringList{"Support › EU › Refund", "Support › Refund"};
    QTest::newRow("a nested group's word") << "eu" << QStringList{"Support › EU › Refund"};
    // Case is ignored and the name's word matches in every group; Welcome is left out.
    QTest::newRow("the name's word finds it in every group")
        << "REF"
        << QStringList{"Refund", "Sales › Refund", "Support › EU › Refund", "Support › Refund"};
    // t ends Support and ref starts Refund, but a word must lie within one level, so nothing
    // matches.
    QTest::newRow("a word is not found across two levels")
        << "tref" << QStringList{TemplateList::NoMatchLine("tref")};
}

void TestTemplateFinding::groupsInTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);

    StripFixture fx;
    // Files are written into sub-folders by path, each holding the text of its own path.
    frmPastewren& strip = ShowWith(fx, kGrouped);
    TemplateListPopup* list = OpenByClick(fx, strip);
    QTest::keyClicks(list->txtFind, typed);
    QCOMPARE(ListLines(strip.Templates()), lines);
}

void TestTemplateFinding::theChosenTemplateShowsItsGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // as the chooser's entry shows it
    QTest::addColumn<QString>("toolTip"); // the text field's
    QTest::addColumn<QString>("copied");

    // Worked: sal ref leaves only Sales › Refund, so Enter picks it and copies the text of
    // Sales/Refund.
    QTest::newRow("in a group") << "sal ref"
                                << "Sales › Refund"
                                << "Sales › Refund"
                                << "text of Sales/Refund";
    QTest::newRow("in a nested group") << "ref eu"
                                       << "Support › EU › Refund"
                                       << "Support › EU › Refund"
                                       << "text of Support/EU/Refund";
    // A template outside any group gives the field no tooltip.
    QTest::newRow("in the folder itself: no tooltip, as ever") << "wel"
                                                               << "Welcome"
                                                               << ""
                                                               << "text of Welcome";
}

void TestTemplateFinding::theChosenTemplateShowsItsGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, toolTip);
    QFETCH(QString, copied);

    StripFixture fx;
    frmPastewren& strip = ShowWith(fx, kGrouped);
    // Opened from the keyboard, so Enter copies, and the copied text shows which of the several
    // Refund files was picked.
    TemplateListPopup* list = OpenByKey(fx, strip);
    QTest::keyClicks(list->txtFind, typed);
    // Each row's words match a single template, which Return picks.
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());

    // Picked from the keyboard: the right one of the templates named alike is copied.
    QCOMPARE(fx.platform.clipboard, copied);
    // The chooser's entry and the field's tooltip show the group path, and FullText is the text
    // that was copied.
    QCOMPARE(Controls(strip).cmbSelectionList->currentText(), chosen);
    QCOMPARE(Controls(strip).txtComboText->toolTip(), toolTip);
    QCOMPARE(Controls(strip).txtComboText->FullText(), copied);
}

QTEST_MAIN(TestTemplateFinding)
#include "tst_templatefinding.moc"
