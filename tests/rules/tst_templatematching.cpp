/*
 * Checks the search over template names: NameMatchKey folds a name into a key, SearchWords folds
 * and splits what the user typed, and ContainsAllWords says whether every typed word occurs
 * somewhere in the key. matching() runs all three together, so its rows fix the combined
 * behaviour, while searchWords() checks the splitting alone. Both sides are folded alike, dropping
 * case, accents and invisible marks and turning compatibility forms into plain ones, while marks
 * that make a different letter in their own script stay. Slash-separated groups take part as
 * words, but no word may span a slash.
 */
#include "rules/templatematching.h"

#include <QTest>

using namespace pastewren;

class TestTemplateMatching : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void searchWords_data();
    void searchWords();
};

void TestTemplateMatching::matching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");

    // Words in any order, each anywhere in the name.
    QTest::newRow("words in another order") << "Invoice reminder"
                                            << "rem inv" << true;
    // Each word is matched as a substring anywhere, not only as a prefix.
    QTest::newRow("a word inside another") << "Invoice reminder"
                                           << "voice" << true;
    QTest::newRow("every word must be there") << "Invoice reminder"
                                              << "rem offer" << false;
    // Duplicate typed words are collapsed, so one occurrence in the name satisfies both.
    QTest::newRow("one word twice needs it once") << "Invoice"
                                                  << "inv inv" << true;
    QTest::newRow("spaces around and between") << "Invoice reminder"
                                               << "  rem   inv " << true;
    // Only spaces split words, so a run without them must appear as a single piece.
    QTest::newRow("a space inside a word is not a wildcard") << "Invoice reminder"
                                                             << "invoicerem" << false;
    // No typed words leave nothing to fail, so every name matches; the next row shows spaces alone
    // do the same.
    QTest::newRow("nothing typed matches every name") << "Invoice"
                                                      << "" << true;
    QTest::newRow("only spaces typed matches every name") << "Invoice"
                                                          << "   " << true;
    // An empty name holds nothing for a typed word to be found in.
    QTest::newRow("an empty name matches only nothing") << ""
                                                        << "a" << false;

    // Case and accents do not count, on either side.
    QTest::newRow("upper case typed") << "invoice"
                                      << "INVOICE" << true;
    QTest::newRow("accent in the name") << "Café order"
                                        << "cafe" << true;
    QTest::newRow("accent typed") << "Cafe order"
                                  << "café" << true;
    QTest::newRow("umlaut at the start") << "Übergabe"
                                         << "uberg" << true;
    QTest::newRow("decomposed accent in the name") << "Cafe\u0301"
                                                   << "cafe" << true;
    // Some letters fold into two, so the key can be longer than the name: one sharp s becomes ss.
    QTest::newRow("sharp s as two letters") << "Straße"
                                            << "strasse" << true;
    QTest::newRow("capital sharp s") << "STRAẞE"
                                     << "strasse" << true;
    QTest::newRow("Polish stroke and acute") << "Łódź plan"
                                             << "lodz" << true;
    QTest::newRow("Danish o with stroke") << "Søren"
                                          << "soren" << true;
    QTest::newRow("ligature ae") << "Æble"
                                 << "aeble" << true;
    // Both Turkish i forms fold to plain i.
    QTest::newRow("Turkish dotted capital I") << "İstanbul"
                                              << "istanbul" << true;
    QTest::newRow("Turkish dotless i") << "Kırmızı"
                                       << "kirmizi" << true;
    QTest::newRow("full-width letters") << "ＡＢＣ notes"
                                        << "abc" << true;
    QTest::newRow("typographic ligature") << "Oﬃce"
                                          << "office" << true;
    QTest::newRow("Greek tonos and case") << "Καλημέρα"
                                          << "καλημερα" << true;
    QTest::newRow("Cyrillic case") << "Счёт клиенту"
                                   << "СЧЕТ" << true;
    QTest::newRow("Cyrillic breve folds like an accent") << "Йод"
                                                         << "иод" << true;
    // Accents go, but distinct base letters are never merged.
    QTest::newRow("different letters stay different") << "Café"
                                                      << "cafa" << false;

    // Other scripts match by their own letters.
    QTest::newRow("Japanese") << "請求書のお知らせ"
                              << "お知らせ" << true;
    // The voicing mark is not removed like a Latin accent, so voiced and unvoiced kana differ.
    QTest::newRow("Japanese voicing mark is part of the letter") << "がっこう"
                                                                 << "かっこう" << false;
    QTest::newRow("half-width katakana as full width") << "ｶﾀｶﾅ"
                                                       << "カタカナ" << true;
    QTest::newRow("Chinese") << "发票提醒"
                             << "提醒" << true;
    QTest::newRow("Hindi") << "नमस्ते पत्र"
                           << "पत्र" << true;
    QTest::newRow("Arabic") << "رسالة شكر"
                            << "شكر" << true;
    QTest::newRow("emoji") << "Thanks 🎉 party"
                           << "🎉" << true;
    // Ideographic space splits words like an ASCII space, on the typed side as well.
    QTest::newRow("ideographic space separates words") << "請求書 お知らせ"
                                                       << "お知らせ　請求" << true;

    // Typed characters are only characters.
    QTest::newRow("soft hyphen in the name") << "Rechnungs\u00ADerinnerung"
                                             << "rechnungserinnerung" << true;
    // Invisible format characters are dropped, so a word typed without them still matches.
    QTest::newRow("zero-width space in the name") << "Invoice\u200Breminder"
                                                  << "invoicereminder" << true;
    QTest::newRow("zero-width joiner typed") << "Invoice"
                                             << "In\u200Dvoice" << true;
    QTest::newRow("Catalan middle dot") << "Col\u00B7legi"
                                        << "collegi" << true;
    // Vowel points and marks are dropped, so text typed without them matches.
    QTest::newRow("Hebrew vowel points") << "\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD"
                                         << "\u05E9\u05DC\u05D5\u05DD" << true;
    QTest::newRow("Arabic vowel marks") << "\u0634\u064F\u0643\u0652\u0631\u064B\u0627"
                                        << "\u0634\u0643\u0631\u0627" << true;
    // Characters beyond the first plane are surrogate pairs in a QString; the tag character is
    // dropped while the emoji is kept.
    QTest::newRow("a tag character beyond the first plane") << "Thanks\U000E0041"
                                                            << "thanks" << true;
    QTest::newRow("an emoji beyond the first plane stays") << "Party \U0001F389"
                                                           << "\U0001F389" << true;
    // Unlike the Hebrew and Arabic marks, this vowel sign is kept: the bare letter is found inside
    // the name, but the longer word is not found in the bare letter.
    QTest::newRow("Hindi vowel sign is part of the letter") << "\u0915\u093F"
                                                            << "\u0915" << true;
    QTest::newRow("Hindi vowel sign still tells words apart") << "\u0915"
                                                              << "\u0915\u093F" << false;
    // Typed symbols match literally; nothing typed acts as a pattern, as the failing asterisk and
    // dot rows show.
    QTest::newRow("plus") << "C++ snippets"
                          << "c++" << true;
    QTest::newRow("bracket") << "[draft] letter"
                             << "[dra" << true;
    QTest::newRow("asterisk is no wildcard") << "Invoice"
                                             << "inv*" << false;
    QTest::newRow("asterisk as itself") << "To do *urgent*"
                                        << "*urg" << true;
    QTest::newRow("dot is no wildcard") << "Invoice"
                                        << "inv.ice" << false;
    QTest::newRow("dot as itself") << "v1.2 notes"
                                   << "1.2" << true;
    QTest::newRow("backslash and dollar") << "C:\\path $HOME"
                                          << "\\path $h" << true;
    QTest::newRow("question mark") << "FAQ?"
                                   << "?" << true;
    QTest::newRow("percent and caret") << "50% ^up"
                                       << "% ^" << true;

    // Words of the groups count as words of the name, and a word stays within one level.
    QTest::newRow("group and name") << "Support/Refund"
                                    << "sup ref" << true;
    // Words may hit any group level or the final name, in any order, but each word must fit inside
    // one level.
    QTest::newRow("name before group") << "Support/Refund"
                                       << "refund support" << true;
    QTest::newRow("a group's word alone") << "Support/EU/Refund"
                                          << "eu" << true;
    QTest::newRow("another group's word") << "Sales/Refund"
                                          << "sup ref" << false;
    // tref would need the t ending Support and the ref beginning Refund, on either side of a level
    // boundary.
    QTest::newRow("a word across two levels") << "Support/Refund"
                                              << "tref" << false;
    QTest::newRow("the separator is no character of the name") << "Support/Refund"
                                                               << "t/r" << false;
    QTest::newRow("accents and case in a group") << "Café/ÜBERGABE"
                                                 << "cafe uberg" << true;
    // A full-width solidus folds to a slash yet, being part of the name, is no level boundary, so
    // a typed slash matches it.
    QTest::newRow("a full-width solidus is the name's own") << "a\uFF0Fb"
                                                            << "a/b" << true;
}

void TestTemplateMatching::matching()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    // The name is folded once into a key, against which every typed word is tested.
    QCOMPARE(ContainsAllWords(NameMatchKey(name), SearchWords(typed)), matches);
}

void TestTemplateMatching::searchWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("spaces only") << " \t " << QStringList{};
    QTest::newRow("one word, folded") << "Café" << QStringList{"cafe"};
    QTest::newRow("words in typed order") << " Rem  INV " << QStringList{"rem", "inv"};
    // Duplicates are removed after folding, keeping first occurrences in typed order, so INV and
    // Inv count as inv.
    QTest::newRow("a word typed again counts once")
        << "inv REM inv Inv" << QStringList{"inv", "rem"};
    // 32768 characters typed; the 256-character cut and the removal of duplicates leave one word.
    QTest::newRow("a pasted text of one word repeated")
        << QString("a ").repeated(16384) << QStringList{"a"};
    // 250 x's and a space use 251 of the 256 characters, so only 5 of the 20 that follow remain:
    // yzyzy.
    QTest::newRow("only the first 256 characters count")
        << QString("x").repeated(250) + " " + QString("yz").repeated(10)
        << QStringList{QString("x").repeated(250), "yzyzy"};
    QTest::newRow("tab and ideographic space") << "a\tb\u3000c" << QStringList{"a", "b", "c"};
}

void TestTemplateMatching::searchWords()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    QCOMPARE(SearchWords(typed), words);
}

QTEST_APPLESS_MAIN(TestTemplateMatching)
#include "tst_templatematching.moc"
