#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Finding a template by typing a few words of its name. A name matches when it contains every
// typed word, in any order; letter case and accents do not count, and what is typed is taken
// literally: no character has a meaning of its own.
namespace pastewren {

// The form in which names and typed words are compared: compatibility forms decomposed (a
// full-width "Ａ" is an "A", "ﬁ" is "fi"), the accents of Latin, Greek and Cyrillic letters and
// the vowel points of Hebrew and Arabic dropped, characters that show nothing of their own
// (a soft hyphen, a zero-width space or joiner, the middle dot of "l·l") dropped, case folded,
// and the few letters that carry their accent in their shape written the way people type them
// without it ("ø" as "o", "ß" as "ss").
QString MatchKey(QStringView text);

// The form a listed name is compared in, with its groups ("Support/Refund"): each level's
// MatchKey, a line break between them. A typed word never holds a line break, so it is found
// within one level, never across two: "sup ref" finds "Support/Refund", "tref" does not.
QString NameMatchKey(QStringView name);

// The words a name must contain, each once, in the form MatchKey gives; none when nothing but
// spaces was typed. Only the first 256 characters typed count.
QStringList SearchWords(QStringView typed);

// Whether a name's MatchKey contains every one of the words.
bool ContainsAllWords(QStringView key, const QStringList& words);

} // namespace pastewren
