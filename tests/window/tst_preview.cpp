// The preview under the open list: the highlighted template's beginning as it will be pasted,
// what would show nothing made visible, cut to ten lines and to the preview's width; what it says
// of a template too large, unreadable or on a folder that does not answer; following the
// highlight; and read for a screen reader.
#include "gatedaccess.h"
#include "stripfixture.h"

#include "app/templatepreview.h"
#include "rules/libraryrules.h"
#include "rules/previewtext.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <sys/stat.h>

using namespace pastewren;
using namespace pastewren::testing;
using namespace std::chrono_literals;

namespace {

TemplateListPopup& Open(StripFixture& fx, frmPastewren& strip)
{
    Controls(strip).cmbSelectionList->showPopup();
    fx.Settle();
    return *Controls(strip).cmbSelectionList->List();
}

// The preview's lines as a screen reader reads them.
QStringList ReadLines(const TemplateListPopup& list)
{
    const QString read = list.lblPreview->accessibleDescription();
    return read.isEmpty() ? QStringList() : read.split(u'\n');
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void showsTheTemplateAsPasted_data();
    void showsTheTemplateAsPasted();
    void longLinesAreCutAtItsWidth();
    void whatItSaysInsteadOfAText_data();
    void whatItSaysInsteadOfAText();
    void followsTheHighlight();
    void staysInsideTheOpenListOnTheScreen();
    void notAnsweringHoldsNothingUp();
};

void TestPreview::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << "Dear Sir" << QStringList{"Dear Sir"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR LF is one break") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << "a\n\n\nb" << QStringList{"a", "", "", "b"};
    QTest::newRow("a lone CR") << "a\rb" << QStringList{"a\u240Db"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a\u240D", "b"};
    QTest::newRow("tabs") << "\tname:\tvalue" << QStringList{"\u2192name:\u2192value"};
    QTest::newRow("controls") << QString("a") + QChar(0) + "\x01\x1b\x7f" + "z"
                              << QStringList{"a\u2400\u2401\u241B\u2421z"};
    QTest::newRow("form feed and vertical tab") << "a\x0c\x0b" << QStringList{"a\u240C\u240B"};
    QTest::newRow("other characters as they are")
        << "Grüße ✓ 😀 \u00a0x" << QStringList{"Grüße ✓ 😀 \u00a0x"};
    QTest::newRow("nothing") << "" << QStringList();
    QTest::newRow("a line break alone") << "\n" << QStringList{""};

    QStringList eleven;
    QString text;
    for (int i = 1; i <= 11; ++i) {
        eleven << QString::number(i);
        text += QString::number(i) + "\r\n";
    }
    QTest::newRow("11 lines: the first 10") << text << eleven.mid(0, kPreviewLines);
    QTest::newRow("10 lines") << eleven.mid(0, 10).join("\n") << eleven.mid(0, 10);
}

void TestPreview::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(PreviewLines(text), lines);
}

void TestPreview::showsTheTemplateAsPasted_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("read");

    QTest::newRow("CR LF") << QByteArray("Dear customer,\r\n\r\nthank you.\r\n")
                           << QStringList{"Dear customer,", "", "thank you."};
    QTest::newRow("tabs and controls")
        << QByteArray("a\tb\x07\r") << QStringList{"a\u2192b\u2407\u240D"};
    QByteArray many;
    for (int i = 1; i <= 30; ++i)
        many += "line " + QByteArray::number(i) + "\n";
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << "line " + QString::number(i);
    QTest::newRow("30 lines") << many << ten;
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfe"
                                                        "G\0r\0\xfc\0\xdf\0"
                                                        "e\0",
                                                        12)
                                          << QStringList{"Grüße"};
    // Only the first kilobytes are read: a character cut there is left out, not broken, and
    // the file is still read as UTF-8.
    QByteArray cut(int(LibraryReader::kPreviewBytes) - 1, 'x');
    cut += "é and more";
    QTest::newRow("UTF-8 cut in a character")
        << cut << QStringList{QString(int(LibraryReader::kPreviewBytes) - 1, u'x')};
    QTest::newRow("Windows-1252") << QByteArray("Caf\xe9 \x80") << QStringList{"Café €"};
}

void TestPreview::showsTheTemplateAsPasted()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, read);

    StripFixture fx;
    fx.Write("Templates/a.txt", content);
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = Open(fx, strip);
    QVERIFY(list.isVisible());
    QTRY_COMPARE(ReadLines(list), read);
    QVERIFY(list.lblPreview->isVisible());
    QCOMPARE(list.lblPreview->textFormat(), Qt::PlainText);
    QVERIFY(!list.lblPreview->accessibleName().isEmpty());
    // The list's own choice is untouched: Copy still copies the whole file.
    list.hide();
    strip.cmdCopy_Click();
    QTRY_COMPARE(fx.platform.clipboard, ReadFileText(fx.TemplatesFolder() + "/a.txt"));
}

void TestPreview::longLinesAreCutAtItsWidth()
{
    StripFixture fx;
    const QString line = QString("word ").repeated(200);
    fx.Write("Templates/a.txt", (line + "\nshort").toUtf8());
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = Open(fx, strip);
    QTRY_COMPARE(ReadLines(list), QStringList({line, "short"}));
    const QStringList shown = list.lblPreview->text().split(u'\n');
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].endsWith(u'\u2026'), qPrintable(shown[0]));
    const int room = list.lblPreview->contentsRect().width();
    QVERIFY2(list.lblPreview->fontMetrics().horizontalAdvance(shown[0]) <= room,
             qPrintable(QString::number(room)));
    QCOMPARE(shown[1], QString("short"));
}

void TestPreview::whatItSaysInsteadOfAText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("said");

    QTest::newRow("too large") << "large"
                               << TemplateList::TooLargeText(kLargestLibraryFile + 1,
                                                             kLargestLibraryFile);
    QTest::newRow("unreadable: a FIFO") << "fifo" << TemplateList::CannotBeReadText();
    QTest::newRow("unreadable: gone") << "gone" << TemplateList::CannotBeReadText();
}

void TestPreview::whatItSaysInsteadOfAText()
{
    QFETCH(QString, how);
    QFETCH(QString, said);

    StripFixture fx;
    const QString path = fx.Write("Templates/a.txt", "text");
    fx.Write("Templates/b.txt", "b");
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = Open(fx, strip);
    QTRY_COMPARE(ReadLines(list), QStringList{"text"});
    if (how == "large") {
        // Sparse: a file over the limit that costs no disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(kLargestLibraryFile + 1));
    } else {
        QVERIFY(Spoil(path, how == "fifo" ? "fifo" : "delete"));
    }
    // Highlighted again, the file is read again, as it is now.
    QTest::keyClick(list.txtFind, Qt::Key_Down);
    QTRY_COMPARE(ReadLines(list), QStringList{"b"});
    QTest::keyClick(list.txtFind, Qt::Key_Up);
    QTRY_COMPARE(ReadLines(list), QStringList{said});
    QCOMPARE(list.lblPreview->text(),
             list.lblPreview->fontMetrics().elidedText(said, Qt::ElideRight,
                                                       list.lblPreview->contentsRect().width()));
}

void TestPreview::followsTheHighlight()
{
    StripFixture fx;
    fx.Write("Templates/Apple.txt", "apple text");
    fx.Write("Templates/Banana.txt", "banana text");
    fx.Write("Templates/Cherry.txt", "cherry text");
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = Open(fx, strip);
    QTRY_COMPARE(ReadLines(list), QStringList{"apple text"});
    QTest::keyClick(list.txtFind, Qt::Key_Down);
    QTRY_COMPARE(ReadLines(list), QStringList{"banana text"});
    // Typing moves the highlight to the first match; only the last one read shows.
    QTest::keyClicks(list.txtFind, "cherr");
    QTRY_COMPARE(ReadLines(list), QStringList{"cherry text"});
    fx.Settle();
    QCOMPARE(ReadLines(list), QStringList{"cherry text"});
    // Nothing matches: no template is highlighted, and the preview shows none.
    QTest::keyClicks(list.txtFind, "zzz");
    QTRY_VERIFY(list.lblPreview->text().isEmpty());
    // The list's choice is its own: the preview never changed it.
    list.hide();
    QCOMPARE(strip.Templates().Position(), 0);
    QCOMPARE(strip.Preview().Position(), -1);
}

void TestPreview::staysInsideTheOpenListOnTheScreen()
{
    StripFixture fx;
    for (int i = 0; i < 15; ++i)
        fx.Write(QString("Templates/t%1.txt").arg(i, 2, 10, QChar('0')), "x\ny\n");
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = Open(fx, strip);
    QTRY_VERIFY(!list.lblPreview->text().isEmpty());
    // Ten rows of names, then the preview, all inside the list.
    QCOMPARE(list.lstTemplates->viewport()->height() / list.lstTemplates->sizeHintForRow(0),
             TemplateListPopup::kVisibleRows);
    QVERIFY(list.rect().contains(list.lblPreview->geometry()));
    QVERIFY(list.lblPreview->geometry().top() >= list.lstTemplates->geometry().bottom());
    QVERIFY(list.lblPreview->height() >=
            kPreviewLines * list.lblPreview->fontMetrics().lineSpacing());
    QVERIFY(strip.screen()->availableGeometry().contains(list.geometry()));
}

void TestPreview::notAnsweringHoldsNothingUp()
{
    auto access = std::make_shared<GatedAccess>();
    access->Put(access->Templates(), "Apple", "apple text");
    access->Put(access->Templates(), "Banana", "banana text");
    StripFixture fx;
    frmPastewren& strip = fx.Start(access, 600000ms);
    strip.show();
    QVERIFY(fx.Settle());
    TemplateListPopup& list = *Controls(strip).cmbSelectionList->List();
    Controls(strip).cmbSelectionList->showPopup();
    QTRY_COMPARE(ReadLines(list), QStringList{"apple text"});

    // The folder stops answering: the list still moves and types at once, and the preview says
    // so once the folder has not answered for a while.
    access->Stop(access->Templates());
    strip.Library().SetPatience(200ms);
    QTest::keyClick(list.txtFind, Qt::Key_Down);
    QCOMPARE(list.lstTemplates->currentIndex().data().toString(), QString("Banana"));
    QVERIFY(list.lblPreview->text().isEmpty());
    QTest::keyClicks(list.txtFind, "ban");
    QCOMPARE(list.txtFind->text(), QString("ban"));
    QTRY_COMPARE(ReadLines(list), QStringList{TemplateList::NotReadText()});

    list.hide();
    strip.Library().SetPatience(600000ms);
    access->Resume(access->Templates());
    QVERIFY(fx.Settle());
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
