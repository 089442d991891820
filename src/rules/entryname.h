#pragma once

#include <QString>
#include <QStringView>

namespace pastewren {

// Why a name the user gives a new template or snippet cannot be a library file's name. The
// library is kept usable on Windows and on shares: a name is refused where any of them would
// refuse it, or would save the file under another name than the one given.
enum class EntryNameProblem {
    None,
    Empty,
    // One of < > : " / \ | ? *
    ForbiddenCharacter,
    // A control character (a tab, a line break ...), or half of a character that is no text.
    ControlCharacter,
    // A name Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), in any
    // letter case, with or without an extension: Windows opens the device instead of the file.
    ReservedName,
    // Windows drops a trailing dot or space: the file would be saved under another name.
    TrailingDotOrSpace,
    // A name with a leading space reads as another one in every list, and is easily mistyped.
    LeadingSpace,
    // The file's name, ".txt" included, is longer than the 255 bytes of UTF-8 a Linux file
    // system takes (Windows takes 255 UTF-16 units, which such a name never exceeds).
    TooLong,
};

// The longest name that a text's first line suggests, in characters.
inline constexpr qsizetype kLongestSuggestedName = 64;

// What is wrong with the name, if anything. Only the name itself: where it goes (its group) is
// chosen, never typed.
EntryNameProblem CheckEntryName(QStringView name);

// The name suggested for a new entry with this text: its first line that holds more than spaces,
// made valid (characters that are refused become spaces, runs of spaces one space, leading and
// trailing dots and spaces go), cut to at most kLongestSuggestedName characters, and prefixed
// with '_' where it would be a name Windows keeps. Empty where the text gives no name.
QString SuggestEntryName(QStringView text);

} // namespace pastewren
