/*
 * Builds and reads back the strip's Run value, and reads and writes its StartupApproved switch
 * bytes.
 */
#include "rules/windowsrun.h"

namespace pastewren {

QString RunValueName()
{
    return QStringLiteral("Pastewren");
}

QString RunValueText(const QString& programPath)
{
    // Windows' own separators, whatever system this runs on.
    return u'"' + QString(programPath).replace(u'/', u'\\') + u'"';
}

QString RunValueProgram(const QString& value)
{
    const QString line = value.trimmed();
    if (line.startsWith(u'"')) {
        const qsizetype end = line.indexOf(u'"', 1);
        // With no closing quote, the rest of the line after the opening quote is the program.
        return end < 0 ? line.mid(1) : line.mid(1, end - 1);
    }
    const qsizetype space = line.indexOf(u' ');
    return space < 0 ? line : line.left(space);
}

bool StartupApprovedAllows(QByteArrayView bytes)
{
    // Empty bytes mean no switch was written, so the value runs; a first byte of 3 has bit 0 set,
    // so it is off.
    return bytes.isEmpty() || (bytes.front() & 1) == 0;
}

QByteArray StartupApprovedOn()
{
    QByteArray bytes(12, '\0');
    bytes[0] = 2;
    return bytes;
}

} // namespace pastewren
