#include "rules/entryname.h"

namespace pastewren {

namespace {

constexpr QStringView kForbidden = u"<>:\"/\\|?*";

bool IsForbidden(QChar c)
{
    return kForbidden.contains(c);
}

// Control characters, and surrogates that are not part of a pair, which no file name can carry.
bool IsControlAt(QStringView name, qsizetype i)
{
    const QChar c = name[i];
    if (c.category() == QChar::Other_Control)
        return true;
    if (c.isHighSurrogate())
        return i + 1 >= name.size() || !name[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !name[i - 1].isHighSurrogate();
    return false;
}

// The name's part before its first dot, less the spaces at its end: what Windows compares with
// its device names ("con .txt" opens the console too).
QStringView DeviceStem(QStringView name)
{
    const qsizetype dot = name.indexOf(u'.');
    QStringView stem = dot < 0 ? name : name.first(dot);
    while (!stem.isEmpty() && stem.back() == u' ')
        stem.chop(1);
    return stem;
}

bool IsReserved(QStringView name)
{
    const QStringView stem = DeviceStem(name);
    for (const QStringView device : {u"CON", u"PRN", u"AUX", u"NUL"}) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4)
        return false;
    const QStringView prefix = stem.first(3);
    if (prefix.compare(u"COM", Qt::CaseInsensitive) != 0 &&
        prefix.compare(u"LPT", Qt::CaseInsensitive) != 0)
        return false;
    // Windows counts the superscript digits one to three as digits here too.
    const char16_t digit = stem[3].unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' ||
           digit == u'\u00B3';
}

constexpr qsizetype kLongestFileName = 255; // bytes of UTF-8, ".txt" included

} // namespace

EntryNameProblem CheckEntryName(QStringView name)
{
    if (name.isEmpty())
        return EntryNameProblem::Empty;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsForbidden(name[i]))
            return EntryNameProblem::ForbiddenCharacter;
        if (IsControlAt(name, i))
            return EntryNameProblem::ControlCharacter;
    }
    if (name.back() == u'.' || name.back() == u' ')
        return EntryNameProblem::TrailingDotOrSpace;
    if (name.front() == u' ')
        return EntryNameProblem::LeadingSpace;
    if (IsReserved(name))
        return EntryNameProblem::ReservedName;
    if (name.toUtf8().size() + 4 > kLongestFileName)
        return EntryNameProblem::TooLong;
    return EntryNameProblem::None;
}

QString SuggestEntryName(QStringView text)
{
    QStringView line;
    for (const QStringView candidate : text.tokenize(u'\n')) {
        if (!candidate.trimmed().isEmpty()) {
            line = candidate;
            break;
        }
    }
    QString name;
    bool space = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (IsForbidden(c) || IsControlAt(line, i) || c.isSpace()) {
            space = true;
            continue;
        }
        if (space && !name.isEmpty())
            name.append(u' ');
        space = false;
        name.append(c);
    }
    const auto dotOrSpace = [](QChar c) { return c == u'.' || c == u' '; };
    while (!name.isEmpty() && dotOrSpace(name.front()))
        name.remove(0, 1);
    if (!name.isEmpty() && IsReserved(name))
        name.prepend(u'_');
    // At most the longest number of characters, a pair of surrogates counting as one.
    qsizetype characters = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isLowSurrogate())
            continue;
        if (++characters > kLongestSuggestedName) {
            name.truncate(i);
            break;
        }
    }
    while (!name.isEmpty() && dotOrSpace(name.back()))
        name.chop(1);
    // A long line of characters outside ASCII may still be too long for a file's name.
    while (CheckEntryName(name) == EntryNameProblem::TooLong) {
        name.chop(name.back().isLowSurrogate() ? 2 : 1);
        while (!name.isEmpty() && dotOrSpace(name.back()))
            name.chop(1);
    }
    return name;
}

} // namespace pastewren
