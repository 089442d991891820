// Libraries far larger than anyone keeps by hand: the strip must still list, open, load and copy
// them whole. How fast it does so is the benchmarks' business.
#include "stripfixture.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// Makes files "00000.txt" ... quickly, each holding its own name.
void MakeManyFiles(const QString& folder, int count)
{
    // The folder is made first because open() below does not create missing folders.
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // Six digits: 0 becomes "000000" and 99999 becomes "099999", so the names sort in number
        // order as text.
        const QByteArray name = QByteArray::number(i).rightJustified(6, '0');
        const QByteArray path = QFile::encodeName(folder) + '/' + name + ".txt";
        // Plain POSIX calls, one open, write and close per file, for all 100000 files.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // In a void helper QVERIFY returns from the helper only; the calling test carries on with
        // whatever files were made.
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, name.constData(), name.size()), name.size());
        ::close(fd);
    }
}

} // namespace

class TestLargeLibrary : public QObject {
    Q_OBJECT
private slots:
    void hundredMegabyteTemplate();
    void hundredThousandTemplates();
    void hundredThousandSnippets();
};

void TestLargeLibrary::hundredMegabyteTemplate()
{
    StripFixture fx;
    QByteArray big(100 * 1024 * 1024, 'x');
    // Every MiB, four bytes become CR LF and the two UTF-8 bytes of é; the at + 4 bound keeps the
    // last replacement inside the array.
    for (qsizetype at = 0; at + 4 < big.size(); at += 1024 * 1024)
        big.replace(at, 4, "\r\n\xC3\xA9"); // line breaks and an accent throughout
    fx.Write("Templates/big.txt", big);
    frmPastewren& strip = fx.Show();

    // However long the template, the text field holds no more than kShownLength characters of it.
    QVERIFY(Controls(strip).txtComboText->text().size() <= TemplateTextField::kShownLength);
    strip.repaint();
    strip.cmdCopy_Click();
    // Sizes are counted in decoded QChars, not bytes, since each é is two bytes but one QChar.
    QCOMPARE(fx.platform.clipboard->size(), QString::fromUtf8(big).size());
    // The bytes make the full round trip, so CR LF pairs and accents reach the clipboard
    // unchanged.
    QVERIFY(fx.platform.clipboard->toUtf8() == big);
}

void TestLargeLibrary::hundredThousandTemplates()
{
    StripFixture fx;
    MakeManyFiles(fx.TemplatesFolder(), 100000);
    frmPastewren& strip = fx.Show();
    QCOMPARE(Controls(strip).cmbSelectionList->count(), 100000);

    Controls(strip).cmbSelectionList->setCurrentIndex(99999);
    Controls(strip).cmbSelectionList->showPopup();
    QVERIFY(fx.Settle());
    // After Settle the list's view must be showing, still on the last of the 100000 entries.
    QVERIFY(Controls(strip).cmbSelectionList->List()->isVisible());
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 99999);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("099999"));
    Controls(strip).cmbSelectionList->hidePopup();
}

void TestLargeLibrary::hundredThousandSnippets()
{
    StripFixture fx;
    MakeManyFiles(fx.SnippetsFolder(), 100000);
    frmPastewren& strip = fx.Load();
    // Runs while the context menu is shown, after Settle has let the snippet list arrive.
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        PopupMenu& menu = *Controls(strip).popupMenu;
        // Slots 0 to 7 hold the first eight snippets directly, so slot 7 is "000007".
        QCOMPARE(menu.mnuSnippet[7]->text(), QString("000007"));
        // "More" holds submenus of 400 snippets each, named by their first and last.
        emit menu.mnuMoreSnippets->aboutToShow();
        const QList<QAction*> groups = menu.mnuMoreSnippets->actions();
        // Ceiling division of the 99992 snippets after the first eight by the group size; with
        // groups of 400 that gives 250.
        QCOMPARE(groups.size(),
                 (100000 - 8 + PopupMenu::kMoreGroupSize - 1) / PopupMenu::kMoreGroupSize);
        QCOMPARE(groups.first()->text(), QString("000008 – 000407"));
        QMenu* last = groups.last()->menu();
        // The last group starts at 8 + 249 × 400 = 99608 and ends at 99999.
        QCOMPARE(last->title(), QString("099608 – 099999"));
        emit last->aboutToShow();
        // 99999 − 99608 + 1 = 392.
        QCOMPARE(last->actions().size(), 392);
        last->actions().last()->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, PointerAtTwips(1200, 150, {45, 45}));
    QVERIFY(fx.Settle());
    // Triggering the last item copies its file, which holds its own name.
    QCOMPARE(fx.platform.clipboard, QString("099999"));
}

QTEST_MAIN(TestLargeLibrary)
#include "tst_largelibrary.moc"
