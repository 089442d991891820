#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How the beginning of a template shows in the open list's preview: as it will be pasted, line by
// line, with what would otherwise show nothing made visible.
namespace pastewren {

inline constexpr int kPreviewLines = 10;

// The first lines of a text, at most `mostLines` of them. A line ends at LF, or at CR LF, which
// shows as one line break. A tab shows as "→", a CR that ends no line as "␍", and the other
// control characters (U+0000 to U+001F, U+007F) as their symbols of the Control Pictures block
// (U+2400 to U+241F, U+2421). A text ending in a line break has no empty line after it.
QStringList PreviewLines(QStringView text, int mostLines = kPreviewLines);

} // namespace pastewren
