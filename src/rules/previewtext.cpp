/*
 * Splits a template's text into preview lines at LF or CR LF, shows each character that would show
 * nothing as a visible one, and stops after mostLines lines.
 */
#include "rules/previewtext.h"

namespace pastewren {

namespace {

QChar Visible(QChar c)
{
    const char16_t code = c.unicode();
    if (code == u'\t')
        return QChar(u'\u2192');
    if (code < 0x20)
        return QChar(char16_t(0x2400 + code));
    if (code == 0x7F)
        return QChar(u'\u2421');
    return c;
}

} // namespace

QStringList PreviewLines(QStringView text, int mostLines)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size() && lines.size() < mostLines; ++i) {
        const QChar c = text[i];
        // A CR with no LF right after it, even as the last character, is kept and shown by
        // Visible.
        if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            if (c == u'\r')
                ++i;
            lines << std::exchange(line, QString());
            continue;
        }
        line += Visible(c);
    }
    if (!line.isEmpty() && lines.size() < mostLines)
        lines << line;
    return lines;
}

} // namespace pastewren
