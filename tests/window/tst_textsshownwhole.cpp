// Every text the strip shows in its own controls is read whole, in every language it speaks: a
// line that does not fit its control is cut off mid-word, and the user never learns the rest.
// Menus and message boxes size themselves to their texts; the one-line template field and the
// open list's lines do not, so their texts are made to fit or wrap.
#include "stripfixture.h"

#include "app/templatelist.h"
#include "app/translations.h"
#include "rules/libraryrules.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// The width a line edit gives its text: its contents less the frame and the text margins.
int TextRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect text = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    // Qt's line edit keeps two pixels on either side of its text.
    return text.width() - margins.left() - margins.right() - 4;
}

QStringList Languages()
{
    return QStringList{QString()} + AvailableTranslations();
}

} // namespace

class TestTextsShownWhole : public QObject {
    Q_OBJECT
private slots:
    void fieldLines_data();
    void fieldLines();
    void listNotices_data();
    void listNotices();
};

void TestTextsShownWhole::fieldLines_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

void TestTextsShownWhole::fieldLines()
{
    QFETCH(QString, language);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale("en_US")); });
    InstallTranslations(QLocale(language.isEmpty() ? QStringLiteral("en_US") : language));
    StripFixture fx;
    frmPastewren& strip = fx.Show();

    // What the template field says in place of a template's text, the largest sizes first.
    const qint64 terabyte = qint64(1) << 40;
    const QStringList lines{
        TemplateList::TooLargeText(terabyte * 1023, kLargestLibraryFile),
        TemplateList::TooLargeText(kLargestLibraryFile + 1, kLargestLibraryFile),
        TemplateList::NotReadText(), TemplateList::CannotBeReadText(),
        TemplateList::NotAnsweringLine()};
    const int room = TextRoom(*Controls(strip).txtComboText);
    for (const QString& line : lines) {
        Controls(strip).txtComboText->SetFullText(line);
        const int width = Controls(strip).txtComboText->fontMetrics().horizontalAdvance(line);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("\"%1\" takes %2 px of the field's %3")
                                               .arg(line)
                                               .arg(width)
                                               .arg(room)));
    }
    const QLineEdit& find = *Controls(strip).cmbSelectionList->List()->txtFind;
    const int placeholder = find.fontMetrics().horizontalAdvance(find.placeholderText());
    QVERIFY2(placeholder <= Controls(strip).cmbSelectionList->width() - 8,
             qPrintable(find.placeholderText()));
}

void TestTextsShownWhole::listNotices_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed"); // what the user types: nothing, or what matches nothing
    for (const QString& language : Languages()) {
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        QTest::newRow(qPrintable(name + ", no templates yet")) << language << QString();
        QTest::newRow(qPrintable(name + ", nothing matches"))
            << language << QStringLiteral("quarterly overdue reminder for wholesale customers");
    }
}

void TestTextsShownWhole::listNotices()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale("en_US")); });
    InstallTranslations(QLocale(language.isEmpty() ? QStringLiteral("en_US") : language));
    StripFixture fx;
    if (!typed.isEmpty())
        fx.Write("Templates/Letter.txt", "Dear customer,");
    frmPastewren& strip = fx.Show();
    TemplateListPopup& list = *Controls(strip).cmbSelectionList->List();
    list.Open(false);
    QTRY_VERIFY(list.isVisible());
    if (!typed.isEmpty())
        QTest::keyClicks(list.txtFind, typed);

    const QString notice = strip.Templates().Notice();
    QVERIFY(!notice.isEmpty());
    // Said whole by a label that wraps it, inside the open list.
    QTRY_VERIFY(list.lblNotice->isVisible());
    QCOMPARE(list.lblNotice->text(), notice);
    QVERIFY(list.lblNotice->wordWrap());
    const QRect inList = list.lblNotice->geometry();
    QVERIFY2(list.rect().contains(inList), qPrintable(notice));
    QVERIFY2(inList.height() >= list.lblNotice->heightForWidth(inList.width()),
             qPrintable(QStringLiteral("%1: %2 px high, needs %3 at %4 px; list %5 high")
                            .arg(notice)
                            .arg(inList.height())
                            .arg(list.lblNotice->heightForWidth(inList.width()))
                            .arg(inList.width())
                            .arg(list.height())));
    list.hide();
}

QTEST_MAIN(TestTextsShownWhole)
#include "tst_textsshownwhole.moc"
