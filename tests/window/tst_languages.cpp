// The strip speaks the language of the locale it was started in, where it has a translation for
// it: its menu, its questions and messages, its list's lines, and Qt's own buttons; English,
// exactly as written, everywhere else.
#include "stripfixture.h"

#include "app/templatelist.h"
#include "app/translations.h"
#include "rules/datasize.h"
#include "window/popupmenu.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

namespace {

// What the user reads first: the menu's items and the Exit question.
struct Shown {
    // Texts of the Help menu's items with separators skipped, then the first snippet slot's text
    // once the slots have been filled from an empty list.
    QStringList menu;
    QString question;
    QString title;
    QString notAnswering;
    QString yes; // Qt's own button
};

// A fresh fixture and strip on each call, so every text comes from whatever translations are
// installed at that moment; the fake platform records the Exit question rather than showing it.
Shown WhatTheStripShows()
{
    StripFixture fx;
    frmPastewren& strip = fx.Load();
    Shown shown;
    for (const QAction* item : Controls(strip).popupMenu->mnuHelp->actions()) {
        if (!item->isSeparator())
            shown.menu << item->text();
    }
    // With no snippets, slot 0 carries its placeholder text, which is "Not Set" in English as
    // englishWhereNoneMatches expects.
    Controls(strip).popupMenu->FillSnippetSlots({}); // as for an empty Snippets folder
    shown.menu << Controls(strip).popupMenu->mnuSnippet[0]->text();
    // The question goes through the platform, so it is read back from the last recorded message.
    strip.mnuExit_Click();
    shown.question = fx.platform.messages.last().text;
    shown.title = fx.platform.messages.last().title;
    shown.notAnswering = TemplateList::NotAnsweringLine();
    // Qt translates its standard buttons in the "QPlatformTheme" context, so this shows whether
    // Qt's own translations were installed along with the program's.
    shown.yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    return shown;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyTranslationIsBuiltIn();
    void speaksTheLocalesLanguage_data();
    void speaksTheLocalesLanguage();
    void englishWhereNoneMatches_data();
    void englishWhereNoneMatches();
    void germanReadsAsWritten();
    void sizesInTheLanguagesOwnUnits_data();
    void sizesInTheLanguagesOwnUnits();
};

void TestLanguages::everyTranslationIsBuiltIn()
{
    // Compared in exactly this order, so a translation added to the program but not to this list
    // fails here.
    QCOMPARE(AvailableTranslations(),
             QStringList({"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"}));
}

void TestLanguages::speaksTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    for (const QString& language : AvailableTranslations())
        QTest::newRow(qPrintable(language)) << language << language;
    // A regional locale with no translation of its own takes its language's: de_CH gets "de", and
    // pt_PT gets "pt_BR", the only Portuguese one.
    QTest::newRow("German of Switzerland") << "de_CH"
                                           << "de";
    QTest::newRow("Portuguese of Portugal") << "pt_PT"
                                            << "pt_BR";
}

void TestLanguages::speaksTheLocalesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);

    // Taken before the row's locale is installed; each row's guard resets to en_US, so the next
    // row's baseline is untranslated again.
    const Shown english = WhatTheStripShows();
    // The guard runs even when a QCOMPARE returns early, so a failing row cannot leave its
    // language installed for later rows.
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale("en_US")); });
    // InstallTranslations returns the code of the translation it installed, which is the value
    // each row expects.
    QCOMPARE(InstallTranslations(QLocale(locale)), language);
    const Shown translated = WhatTheStripShows();

    QCOMPARE(translated.menu.size(), english.menu.size());
    // Every item must differ from its English text, and the failure names the English text that
    // was left untranslated.
    for (qsizetype i = 0; i < english.menu.size(); ++i)
        QVERIFY2(translated.menu[i] != english.menu[i], qPrintable(english.menu[i]));
    QVERIFY(translated.question != english.question);
    QVERIFY(translated.title != english.title);
    QVERIFY(translated.notAnswering != english.notAnswering);
    // Qt's buttons speak the same language as the question above them.
    QVERIFY2(translated.yes != english.yes, qPrintable(translated.yes));
}

void TestLanguages::englishWhereNoneMatches_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Swedish, which has no translation") << "sv_SE";
    QTest::newRow("English of Britain") << "en_GB";
    QTest::newRow("the C locale") << "C";
}

void TestLanguages::englishWhereNoneMatches()
{
    QFETCH(QString, locale);
    // An empty result means nothing was installed, so the texts below are the source strings
    // themselves, ampersands included.
    QCOMPARE(InstallTranslations(QLocale(locale)), QString());
    const Shown shown = WhatTheStripShows();
    QCOMPARE(shown.menu,
             QStringList({"S&nippets", "&Snippets Folder", "&Template Folder",
                          "New Te&mplate from Clipboard\u2026", "New Sni&ppet from Clipboard\u2026",
                          "Ed&it Template", "Pastewren &Help", "&About", "Visit &Website",
                          "&Email Author", "Start at &Login", "E&xit", "Not Set"}));
    QCOMPARE(shown.question, QString("Are you sure you wish to exit?"));
    QCOMPARE(shown.title, QString("Are you sure?"));
    QCOMPARE(shown.yes, QString("&Yes"));
}

void TestLanguages::germanReadsAsWritten()
{
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale("en_US")); });
    QCOMPARE(InstallTranslations(QLocale("de_DE")), QString("de"));
    const Shown shown = WhatTheStripShows();
    // The last entry is the empty-slot text, and the one before it is the last Help item, Exit.
    QCOMPARE(shown.menu.last(), QString("Nicht belegt"));
    QCOMPARE(shown.menu.at(shown.menu.size() - 2), QString("&Beenden"));
    QCOMPARE(shown.question, QString("Möchten Sie Pastewren wirklich beenden?"));
    QCOMPARE(shown.title, QString("Sind Sie sicher?"));
    QCOMPARE(shown.yes, QString("&Ja"));
}

void TestLanguages::sizesInTheLanguagesOwnUnits_data()
{
    QTest::addColumn<QString>("locale");
    // 128 << 20 is 134217728 bytes.
    QTest::addColumn<QString>("limit");  // 128 MiB
    // 134217729 bytes is 128.000001 MiB, yet it shows as 128.1, so a size just past the limit
    // never reads the same as the limit itself.
    QTest::addColumn<QString>("overIt"); // a byte more
    QTest::newRow("English") << "en_US"
                             << "128 MiB"
                             << "128.1 MiB";
    QTest::newRow("German") << "de_DE"
                            << "128 MiB"
                            << "128,1 MiB";
    QTest::newRow("French") << "fr_FR"
                            << "128 Mio"
                            << "128,1 Mio";
    QTest::newRow("Russian, in Cyrillic") << "ru_RU"
                                          << "128 МиБ"
                                          << "128,1 МиБ";
    QTest::newRow("Japanese") << "ja_JP"
                              << "128 MiB"
                              << "128.1 MiB";
}

void TestLanguages::sizesInTheLanguagesOwnUnits()
{
    QFETCH(QString, locale);
    QFETCH(QString, limit);
    QFETCH(QString, overIt);
    // DataSizeText is checked with both the translation and the default locale set, so both are
    // put back, even when a comparison fails.
    const auto restore = qScopeGuard([] {
        InstallTranslations(QLocale("en_US"));
        QLocale::setDefault(QLocale::system());
    });
    InstallTranslations(QLocale(locale));
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DataSizeText(128 << 20), limit);
    QCOMPARE(DataSizeText((128 << 20) + 1), overIt);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
