/*
 * Data-driven Qt test of ChooseTranslation, which takes the user's preferred languages in order
 * and the codes of the available translations, and returns the code to load, or an empty string
 * for none. Each row gives one preference list and the code expected against the same ten
 * translations.
 */
#include "rules/languagechoice.h"

#include <QTest>

using namespace pastewren;

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TestLanguageChoice::choice_data()
{
    QTest::addColumn<QStringList>("user");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("German in Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German in Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // European Portuguese falls back to the Brazilian translation, and any Simplified Chinese form
    // to zh_CN.
    QTest::newRow("Portuguese of Portugal reads Brazilian") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Simplified Chinese by script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
    // Traditional Chinese gets nothing, and in the next row the search goes on to Japanese.
    QTest::newRow("Traditional Chinese is not Simplified") << QStringList{"zh-Hant-TW"} << "";
    QTest::newRow("Chinese of Taiwan, then Japanese") << QStringList{"zh-TW", "ja"} << "ja";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("a language with none, then one with one")
        << QStringList{"sv-SE", "fr-FR"} << "fr";
    // An English entry ends the search with an empty result, so German after it is not chosen; "C"
    // and "POSIX" in the rows below are skipped instead.
    QTest::newRow("English first wins over what follows") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("English in the US") << QStringList{"en-US", "en"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    // What the system gives for LANGUAGE=xx:de: the code it cannot read, its "C" for it, then
    // German.
    QTest::newRow("an unknown code, then German")
        << QStringList{"xx", "C", "de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("an unknown code with a country, then French")
        << QStringList{"xx-YY", "C", "fr", "fr-FR"} << "fr";
    QTest::newRow("POSIX, then Dutch") << QStringList{"POSIX", "nl"} << "nl";
    QTest::newRow("none at all") << QStringList{} << "";
    QTest::newRow("only languages without one") << QStringList{"sv", "fi"} << "";
    // Underscores are read like dashes, and language codes are matched ignoring case.
    QTest::newRow("underscores as well as dashes") << QStringList{"nl_BE"} << "nl";
    QTest::newRow("upper-case language") << QStringList{"PL-pl"} << "pl";
}

void TestLanguageChoice::choice()
{
    QFETCH(QStringList, user);
    QFETCH(QString, chosen);
    // The translations offered in every row.
    const QStringList translations{"de", "es", "fr",    "it", "ja",
                                   "nl", "pl", "pt_BR", "ru", "zh_CN"};
    QCOMPARE(ChooseTranslation(user, translations), chosen);
}

QTEST_APPLESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
