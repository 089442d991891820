// Library files as the user meets them on the strip: a file too large to copy is said to be so,
// where the template's text would be or in a message for a snippet, and leaves the clipboard as
// it was; files whose names are not UTF-8, even two shown alike, each copy their own text.
#include "stripfixture.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

const PointerAt kRightPress = PointerAtTwips(1200, 150, {45, 45});
constexpr qint64 kTerabyte = qint64(1) << 40;

// Chooses the snippet at the position from the popup menu, as a right press and a click do.
void ChooseSnippet(StripFixture& fx, int position)
{
    frmPastewren& strip = fx.Strip();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle()); // the menu is filled from the listing its opening asked for
        Controls(strip).popupMenu->mnuSnippet[position]->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    fx.platform.onPopupMenu = nullptr;
    QVERIFY(fx.Settle());
}

} // namespace

class TestStripFiles : public QObject {
    Q_OBJECT
private slots:
    void aTemplateTooLargeToCopy_data();
    void aTemplateTooLargeToCopy();
    void aSnippetTooLargeToCopy();
    void aSnippetInAGroupIsNamedWithItsGroup();
    void namesThatAreNotUtf8CopyTheirOwnFiles_data();
    void namesThatAreNotUtf8CopyTheirOwnFiles();
};

void TestStripFiles::aTemplateTooLargeToCopy_data()
{
    QTest::addColumn<bool>("copyWhileRead"); // Copy pressed before the answer has come
    QTest::newRow("Copy once it says so") << false;
    QTest::newRow("Copy pressed while it is looked at") << true;
}

void TestStripFiles::aTemplateTooLargeToCopy()
{
    QFETCH(bool, copyWhileRead);

    // Sparse: the file claims its size without taking the disk.
    StripFixture fx;
    fx.Write("Templates/a letter.txt", "Dear customer,");
    QVERIFY(QFile::resize(fx.Write("Templates/b huge.txt", {}), kTerabyte));
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Load();

    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    if (copyWhileRead)
        strip.cmdCopy_Click();
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(),
             QString("Too large to copy: 1 TiB (at most 128 MiB)."));
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);
    QVERIFY(fx.platform.messages.isEmpty());

    // Another template chosen copies as ever.
    Controls(strip).cmbSelectionList->setCurrentIndex(0);
    QVERIFY(fx.Settle());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("Dear customer,"));
    QCOMPARE(fx.platform.beeps, 1);
}

void TestStripFiles::aSnippetTooLargeToCopy()
{
    StripFixture fx;
    fx.Write("Snippets/a signature.txt", "Kind regards");
    QVERIFY(QFile::resize(fx.Write("Snippets/b huge.txt", {}), kLargestLibraryFile + 1));
    fx.platform.clipboard = QStringLiteral("before");
    fx.Load();

    ChooseSnippet(fx, 1);
    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& message = fx.platform.messages.first();
    QCOMPARE(message.text, QString("The snippet \"b huge\" is too large to copy: it is 128.1 MiB, "
                                   "and Pastewren copies at most 128 MiB."));
    QCOMPARE(message.title, QString("Snippet too large"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Stop);
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);

    ChooseSnippet(fx, 0);
    QCOMPARE(fx.platform.clipboard, QString("Kind regards"));
    QCOMPARE(fx.platform.messages.size(), 1);
}

void TestStripFiles::aSnippetInAGroupIsNamedWithItsGroup()
{
    StripFixture fx;
    QVERIFY(QFile::resize(fx.Write("Snippets/Support/huge.txt", {}), kLargestLibraryFile + 1));
    frmPastewren& strip = fx.Load();
    fx.platform.onPopupMenu = [&](QMenu*) {
        QVERIFY(fx.Settle());
        QMenu* group = Controls(strip).popupMenu->mnuSnippetGroups.value(0);
        QVERIFY(group);
        emit group->aboutToShow();
        group->actions().first()->trigger();
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.first().text,
             QString("The snippet \"Support › huge\" is too large to copy: it is 128.1 MiB, and "
                     "Pastewren copies at most 128 MiB."));
}

void TestStripFiles::namesThatAreNotUtf8CopyTheirOwnFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("templates") << "Templates";
    QTest::newRow("snippets") << "Snippets";
}

void TestStripFiles::namesThatAreNotUtf8CopyTheirOwnFiles()
{
    QFETCH(QString, folder);

    // Both show as "bad\uFFFDname"; the third shows the same with the character itself.
    StripFixture fx;
    fx.WriteNamed(folder,
                  "bad\xfe"
                  "name.txt",
                  "first");
    fx.WriteNamed(folder,
                  "bad\xff"
                  "name.txt",
                  "second");
    fx.WriteNamed(folder,
                  "bad\xef\xbf\xbd"
                  "name.txt",
                  "shown name");
    frmPastewren& strip = fx.Load();

    QStringList copied;
    for (int position = 0; position < 3; ++position) {
        if (folder == "Templates") {
            Controls(strip).cmbSelectionList->setCurrentIndex(position);
            QVERIFY(fx.Settle());
            QCOMPARE(Controls(strip).cmbSelectionList->currentText(), QString("bad\uFFFDname"));
            strip.cmdCopy_Click();
        } else {
            ChooseSnippet(fx, position);
        }
        copied << fx.platform.clipboard.value_or("nothing");
    }
    QCOMPARE(copied, QStringList({"shown name", "first", "second"}));
    QCOMPARE(fx.platform.beeps, 3);
}

QTEST_MAIN(TestStripFiles)
#include "tst_stripfiles.moc"
