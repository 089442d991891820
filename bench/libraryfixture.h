#pragma once

#include <QByteArray>
#include <QString>

namespace pastewren::bench {

// A program folder whose Templates and Snippets folders hold `count` entries each, nine in ten
// of them text files, made once per count and kept for the whole run.
QString LibraryWithFiles(int count);

// A file of the given size in UTF-8, lines of mixed text with accented letters, made once.
QString TextFileOfSize(qsizetype bytes);

} // namespace pastewren::bench
