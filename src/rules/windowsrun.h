#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pastewren {

// Windows starts at login the command lines kept as values of the user's Run key; the strip's
// is the value named here.
QString RunValueName();

// The Run value's text for the program at this path: the path, with Windows' separators, in
// double quotes (Windows paths cannot hold a double quote), so that a path with spaces is one
// program.
QString RunValueText(const QString& programPath);

// The program a Run value starts, as Windows reads a command line: the quoted path, or without
// quotes everything up to the first space.
QString RunValueProgram(const QString& value);

// Task Manager's and Settings' switch for a Run value, kept beside it under StartupApproved:
// the lowest bit of its first byte set (03, 07) means the user switched the value off; clear
// (02, 06), or no such value at all, means it runs.
bool StartupApprovedAllows(QByteArrayView bytes);

// The switch's bytes for "runs", as Task Manager writes them: 02 and eleven zero bytes.
QByteArray StartupApprovedOn();

} // namespace pastewren
