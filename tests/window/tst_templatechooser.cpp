/*
 * Exercises how the strip's template chooser fills from the Templates folder and keeps its text
 * field in step. Each test writes files under Templates through the fixture and loads or shows the
 * strip. It then changes the folder, the selection or the files and waits on fx.Settle() before
 * checking the chooser's entries, its current index and the field's FullText. Cases cover a
 * missing folder or a file in its place, rereading when the list drops down with the selection
 * restored by position, unreadable files, unusual names and extensions, line breaks, and a
 * template too big to show whole.
 */
#include "app/templatelist.h"
#include "stripfixture.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

class TestTemplateChooser : public QObject {
    Q_OBJECT
private slots:
    void emptyOrMissingFolder();
    void templatesFolderIsAFile();
    void dropDownRestoresByPosition_data();
    void dropDownRestoresByPosition();
    void openingTheListRereadsTheFolder();
    void anEmptyListFillsWhenItsEntriesArrive();
    void choosingSaysWhenFileCannotBeRead_data();
    void choosingSaysWhenFileCannotBeRead();
    void upperCaseExtensionLoads();
    void everyNameLoadsItsOwnFile();
    void multiLineTextShownOnOneLine();
    void largeTemplateShowsAPreviewAndCopiesWhole();
};

void TestTemplateChooser::emptyOrMissingFolder()
{
    StripFixture fx;
    // The folder does not exist yet; loading creates it.
    QVERIFY(!QDir(fx.TemplatesFolder()).exists());
    frmPastewren& strip = fx.Load();
    QVERIFY(QDir(fx.TemplatesFolder()).exists());
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 0);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString());

    // Copy with no template still beeps once, and the clipboard compares equal to an empty string.
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString());
    QCOMPARE(fx.platform.beeps, 1);
}

void TestTemplateChooser::templatesFolderIsAFile()
{
    StripFixture fx;
    // A plain file where the folder should be: dropping the list down must leave the chooser and
    // the field empty.
    fx.Write("Templates", "not a folder");
    frmPastewren& strip = fx.Load();
    strip.cmbSelectionList_DropDown();
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 0);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString());
}

void TestTemplateChooser::dropDownRestoresByPosition_data()
{
    QTest::addColumn<QStringList>("before"); // templates when the strip loads
    QTest::addColumn<int>("selected");       // what the user had chosen
    QTest::addColumn<QStringList>("after");  // templates when the list is opened
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedText");

    // Each file's text is its own name, so expectedText also names the template whose text fills
    // the field.
    const QStringList three{"a", "b", "c"};
    // Worked: index 2 was c; in the grown folder index 2 is bb, so bb is chosen even though c
    // still exists.
    QTest::newRow("third stays third when the folder grows")
        << three << 2 << QStringList{"a", "b", "bb", "c", "d"} << 2 << "bb";
    // Index 2 does not exist among two entries, so the first one is chosen.
    QTest::newRow("third falls back to the first when the folder shrinks")
        << three << 2 << QStringList{"a", "b"} << 0 << "a";
    // Index 1 was b; once 0 is added at the top, index 1 is a.
    QTest::newRow("position, not name, is restored")
        << three << 1 << QStringList{"0", "a", "b", "c"} << 1 << "a";
    QTest::newRow("first stays first") << three << 0 << three << 0 << "a";
    // The index stays at -1 while the field shows the first template's text.
    QTest::newRow("nothing selected and templates added: first loaded, then cleared")
        << QStringList{} << -1 << QStringList{"x", "y"} << -1 << "x";
    QTest::newRow("everything deleted: the field is emptied")
        << three << 1 << QStringList{} << -1 << "";
}

void TestTemplateChooser::dropDownRestoresByPosition()
{
    QFETCH(QStringList, before);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedText);

    StripFixture fx;
    // Made up front, so rows with no starting templates still have a folder.
    QDir().mkpath(fx.TemplatesFolder());
    for (const QString& name : before)
        fx.Write("Templates/" + name + ".txt", name.toUtf8());
    frmPastewren& strip = fx.Load();
    // -1 leaves the selection as loading set it.
    if (selected >= 0)
        Controls(strip).cmbSelectionList->setCurrentIndex(selected);
    QVERIFY(fx.Settle());

    // All old files are removed before the new ones are written, so the folder holds exactly the
    // after list when it is reread.
    for (const QString& name : before)
        QFile::remove(fx.TemplatesFolder() + "/" + name + ".txt");
    for (const QString& name : after)
        fx.Write("Templates/" + name + ".txt", name.toUtf8());
    // The drop-down handler is called directly, and Settle waits for the reread listing.
    strip.cmbSelectionList_DropDown();
    QVERIFY(fx.Settle());

    QCOMPARE(Controls(strip).cmbSelectionList->count(), after.size());
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), expectedIndex);
    QCOMPARE(Controls(strip).txtComboText->FullText(), expectedText);
}

void TestTemplateChooser::openingTheListRereadsTheFolder()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "old a");
    frmPastewren& strip = fx.Show();
    fx.Write("Templates/b.txt", "b");
    fx.Write("Templates/a.txt", "new a");

    // Opening the list the way the user does: the drop-down button, not a handler call.
    Controls(strip).cmbSelectionList->showPopup();
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 2);
    QCOMPARE(Controls(strip).cmbSelectionList->itemText(1), QString("b"));
    // The chosen template's text is reread as well, so the field shows the file's new contents.
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("new a"));
    // Closes the popup opened above.
    Controls(strip).cmbSelectionList->hidePopup();
}

void TestTemplateChooser::anEmptyListFillsWhenItsEntriesArrive()
{
    StripFixture fx;
    frmPastewren& strip = fx.Show();
    fx.Write("Templates/a.txt", "a");
    fx.Write("Templates/b.txt", "b");

    // The list drops at once with what it had (no templates); the listing the opening asked for
    // arrives a moment later and fills it.
    Controls(strip).cmbSelectionList->showPopup();
    TemplateListPopup* list = Controls(strip).cmbSelectionList->List();
    QVERIFY(list->isVisible());
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 2);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("a"));
    // Nothing was chosen before, so nothing is now, and the keys start from the top.
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), -1);
    // Down highlights the first entry and Return picks it, closing the list.
    QTest::keyClick(list->txtFind, Qt::Key_Down);
    QTest::keyClick(list->txtFind, Qt::Key_Return);
    QVERIFY(fx.Settle());
    QVERIFY(!list->isVisible());
    QVERIFY(Controls(strip).cmbSelectionList->currentIndex() >= 0);
    // Each file holds its own name, so the field's text must equal the chosen entry's.
    QCOMPARE(Controls(strip).txtComboText->FullText(),
             Controls(strip).cmbSelectionList->itemText(
                 Controls(strip).cmbSelectionList->currentIndex()));
}

void TestTemplateChooser::choosingSaysWhenFileCannotBeRead_data()
{
    // Rows supply the ways in which the test can spoil a file.
    AddSpoiledFileRows();
}

void TestTemplateChooser::choosingSaysWhenFileCannotBeRead()
{
    QFETCH(QString, spoil);

    StripFixture fx;
    fx.Write("Templates/a.txt", "first");
    const QString second = fx.Write("Templates/b.txt", "second");
    frmPastewren& strip = fx.Load();

    // Spoiled after loading, so the problem only shows when b is chosen.
    QVERIFY(Spoil(second, spoil));
    fx.platform.clipboard = QStringLiteral("before");

    // Said where its text would be; Copy must not copy the template shown before it under the
    // new name, nor beep as if it had copied.
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(), TemplateList::CannotBeReadText());
    // No message box is raised for the unreadable file.
    QVERIFY(fx.platform.messages.isEmpty());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);

    // The one before still copies once chosen again.
    Controls(strip).cmbSelectionList->setCurrentIndex(0);
    QVERIFY(fx.Settle());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("first"));
    QCOMPARE(fx.platform.beeps, 1);
}

void TestTemplateChooser::upperCaseExtensionLoads()
{
    StripFixture fx;
    // The extension is matched whatever its case and dropped from the entry's name.
    fx.Write("Templates/Notes.TXT", "upper");
    frmPastewren& strip = fx.Load();
    QCOMPARE(Controls(strip).cmbSelectionList->itemText(0), QString("Notes"));
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("upper"));
}

void TestTemplateChooser::everyNameLoadsItsOwnFile()
{
    // Edge-case names: surrounding spaces, a leading dash, an empty name whose file is just .txt,
    // non-ASCII letters and ampersands; each must list and load its own file.
    const QStringList names{"  spaced  ", "-dash", "", "Grüße", "Q&A", "a&&b", "x"};
    StripFixture fx;
    for (const QString& name : names)
        fx.Write("Templates/" + name + ".txt", ("text of " + name).toUtf8());
    frmPastewren& strip = fx.Load();

    // All seven are listed, the empty name included.
    QCOMPARE(Controls(strip).cmbSelectionList->count(), names.size());
    for (int i = 0; i < Controls(strip).cmbSelectionList->count(); ++i) {
        Controls(strip).cmbSelectionList->setCurrentIndex(i);
        QVERIFY(fx.Settle());
        // Compared against the entry's own text rather than names[i], so the check holds in
        // whatever order the list sorts them.
        QCOMPARE(Controls(strip).txtComboText->FullText(),
                 "text of " + Controls(strip).cmbSelectionList->itemText(i));
    }
}

void TestTemplateChooser::multiLineTextShownOnOneLine()
{
    StripFixture fx;
    fx.Write("Templates/letter.txt", "Dear Sir,\r\nthanks\nbye");
    frmPastewren& strip = fx.Load();
    // A CRLF and a lone LF each show as one space in the field, while FullText keeps the breaks
    // for copying.
    QCOMPARE(Controls(strip).txtComboText->text(), QString("Dear Sir, thanks bye"));
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("Dear Sir,\r\nthanks\nbye"));
}

void TestTemplateChooser::largeTemplateShowsAPreviewAndCopiesWhole()
{
    StripFixture fx;
    // 10 MiB of one letter, far more than the field shows.
    QByteArray big(10 * 1024 * 1024, 'a');
    big.replace(5, 4, "\xF0\x9F\x98\x80"); // non-ASCII inside, so the text is decoded
    fx.Write("Templates/big.txt", big);
    frmPastewren& strip = fx.Show();

    // The field is cut to exactly kShownLength characters.
    QCOMPARE(Controls(strip).txtComboText->text().size(), TemplateTextField::kShownLength);
    strip.cmdCopy_Click();
    // The clipboard gets the whole text, byte for byte once encoded back to UTF-8.
    QCOMPARE(fx.platform.clipboard->toUtf8(), big);
}

QTEST_MAIN(TestTemplateChooser)
#include "tst_templatechooser.moc"
