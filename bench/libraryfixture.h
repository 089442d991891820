#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace pastewren {
class frmPastewren;
class LibraryReader;
} // namespace pastewren

namespace pastewren::bench {

// A reader of the library whose program folder is `root`, as a strip reads it.
std::unique_ptr<LibraryReader> LibraryAt(const QString& root);

// Waits until the strip's library has answered everything asked of it and the strip has shown
// the answers: the reading happens on worker threads.
void WaitForLibrary(frmPastewren& strip);

// A program folder whose Templates and Snippets folders hold `count` entries each, nine in ten
// of them text files, made once per count and kept for the whole run.
QString LibraryWithFiles(int count);

// The same library, its files spread over `groups` sub-folders of Templates and Snippets alike
// ("group 0000" ...), made once per count and kept for the whole run.
QString LibraryWithFilesInGroups(int count, int groups);

// A file of the given size in UTF-8, lines of mixed text with accented letters, made once.
QString TextFileOfSize(qsizetype bytes);

// A text file of the given size whose first 64 KiB at most are TextFileOfSize's lines and the
// rest a hole that reads as zero bytes: made at once whatever its size, for what reads only a
// file's beginning.
QString LargeTextFile(qsizetype bytes);

} // namespace pastewren::bench
