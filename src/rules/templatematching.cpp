#include "rules/templatematching.h"

#include "rules/libraryrules.h"

#include <algorithm>
#include <utility>

namespace pastewren {

namespace {

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The diacritical marks that accents are made of in Latin, Greek and Cyrillic, and the vowel
// points of Hebrew and Arabic, which most texts leave out. Other scripts' combining marks (the
// voicing marks of kana, the vowel signs of Indic scripts) change the letter itself and are
// kept.
bool IsAccent(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF ||
           c == 0x05C1 || c == 0x05C2 || c == 0x05C4 || c == 0x05C5 || c == 0x05C7 ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// Characters that show nothing, or nothing of their own, where they are written: a soft hyphen,
// the zero-width space and joiners, direction marks, variation selectors, the byte order mark
// (Unicode's default-ignorable code points), and the Catalan middle dot of "l·l", which no one
// types to find the word. A name that has one is found by the letters around it.
bool IsIgnorable(char32_t c)
{
    return c == 0x00AD || c == 0x00B7 || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 ||
           c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

// What is typed into the list is looked at this far: more than any name needs, and little
// enough that a text pasted there by mistake cannot hold the list up.
constexpr qsizetype kLongestTyped = 256;

// Letters whose accent or stroke is part of their shape, with no decomposition to drop it from;
// all lower case, since they are looked up after case folding.
QStringView Unaccented(char16_t c)
{
    switch (c) {
    case u'ß':
        return u"ss";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ø':
        return u"o";
    case u'đ':
    case u'ð':
        return u"d";
    case u'ħ':
        return u"h";
    case u'ı':
        return u"i";
    case u'ł':
        return u"l";
    case u'ŧ':
        return u"t";
    case u'þ':
        return u"th";
    default:
        return {};
    }
}

} // namespace

QString MatchKey(QStringView text)
{
    if (IsAscii(text)) {
        // Most names: nothing to decompose, and folding is lower case.
        QString key = text.toString();
        for (QChar& c : key) {
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + (u'a' - u'A'));
        }
        return key;
    }
    const QString decomposed =
        text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString key;
    key.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        char32_t code = c.unicode();
        qsizetype units = 1;
        if (c.isHighSurrogate() && i + 1 < decomposed.size() &&
            decomposed.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            units = 2;
        }
        if (!IsAccent(code) && !IsIgnorable(code)) {
            const QStringView plain = Unaccented(c.unicode());
            if (plain.isEmpty())
                key.append(QStringView(decomposed).mid(i, units));
            else
                key.append(plain);
        }
        i += units - 1;
    }
    return key;
}

QString NameMatchKey(QStringView name)
{
    // A separator is a name's own character for MatchKey: a full-width solidus in a name
    // becomes one there, so the levels are parted before, not after.
    if (!name.contains(kGroupSeparator))
        return MatchKey(name);
    QString key;
    key.reserve(name.size());
    bool first = true;
    for (const QStringView level : name.tokenize(kGroupSeparator)) {
        if (!std::exchange(first, false))
            key.append(u'\n');
        key.append(MatchKey(level));
    }
    return key;
}

QStringList SearchWords(QStringView typed)
{
    const QString key = MatchKey(typed.first(std::min(typed.size(), kLongestTyped)));
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= key.size(); ++i) {
        const bool space = i == key.size() || key.at(i).isSpace();
        if (space && start >= 0) {
            // A word typed twice asks nothing more of a name than once.
            const QString word = key.mid(start, i - start);
            if (!words.contains(word))
                words.append(word);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

bool ContainsAllWords(QStringView key, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(),
                       [key](const QString& word) { return key.contains(word); });
}

} // namespace pastewren
