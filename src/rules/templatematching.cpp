#include "rules/templatematching.h"

#include <algorithm>

namespace pastewren {

namespace {

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The diacritical marks that accents are made of in Latin, Greek and Cyrillic. Other scripts'
// combining marks (the voicing marks of kana, the vowel signs of Indic scripts) change the
// letter itself and are kept.
bool IsAccent(char16_t c)
{
    return c >= 0x0300 && c <= 0x036F;
}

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
    for (const QChar c : decomposed) {
        if (IsAccent(c.unicode()))
            continue;
        const QStringView plain = Unaccented(c.unicode());
        if (plain.isEmpty())
            key.append(c);
        else
            key.append(plain);
    }
    return key;
}

QStringList SearchWords(QStringView typed)
{
    const QString key = MatchKey(typed);
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= key.size(); ++i) {
        const bool space = i == key.size() || key.at(i).isSpace();
        if (space && start >= 0) {
            words.append(key.mid(start, i - start));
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
