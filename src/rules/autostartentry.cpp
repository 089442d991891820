#include "rules/autostartentry.h"

#include <QMap>

#include <algorithm>
#include <optional>
#include <utility>

namespace pastewren {

namespace {

// The characters that take a backslash inside a quoted Exec argument.
bool NeedsBackslashInQuotes(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

// The escapes of a desktop entry's string values.
QString EscapeStringValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeStringValue(QStringView value)
{
    QString plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            plain += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            plain += u' ';
        else if (next == u'n')
            plain += u'\n';
        else if (next == u't')
            plain += u'\t';
        else if (next == u'r')
            plain += u'\r';
        else if (next == u'\\')
            plain += u'\\';
        else
            plain += QString{u'\\', next}; // not an escape: kept as written
    }
    return plain;
}

// Splits an unescaped Exec line into its arguments, quotes removed. Each argument keeps its
// field codes.
QStringList SplitExecLine(QStringView line)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                arguments << std::exchange(current, QString());
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == u'"') {
            for (++i; i < line.size() && line[i] != u'"'; ++i) {
                if (line[i] == u'\\' && i + 1 < line.size() && NeedsBackslashInQuotes(line[i + 1]))
                    ++i;
                current += line[i];
            }
        } else if (c == u'\'') {
            for (++i; i < line.size() && line[i] != u'\''; ++i)
                current += line[i];
        } else if (c == u'\\' && i + 1 < line.size()) {
            current += line[++i];
        } else {
            current += c;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

// An argument with its field codes applied: %% is a percent sign; every other code stands for
// something a login start has none of (files, addresses, the icon), and goes.
std::optional<QString> ApplyFieldCodes(const QString& argument)
{
    QString applied;
    bool onlyCodes = !argument.isEmpty();
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] != u'%' || i + 1 == argument.size()) {
            applied += argument[i];
            onlyCodes = false;
            continue;
        }
        if (argument[++i] == u'%') {
            applied += u'%';
            onlyCodes = false;
        }
    }
    // An argument that was nothing but field codes expands to nothing at all, not to "".
    if (onlyCodes)
        return std::nullopt;
    return applied;
}

// The keys of the [Desktop Entry] group, as written (the last of a key counts); other groups,
// comments and translations are left out.
QMap<QString, QString> DesktopEntryKeys(const QString& text)
{
    QMap<QString, QString> keys;
    bool inEntryGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'['))
            inEntryGroup = line.trimmed() == u"[Desktop Entry]";
        if (!inEntryGroup || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        keys.insert(line.left(equals).trimmed().toString(),
                    line.mid(equals + 1).trimmed().toString());
    }
    return keys;
}

bool IsTrue(const QString& value)
{
    return value.compare(u"true", Qt::CaseInsensitive) == 0 || value == u"1";
}

bool IsFalse(const QString& value)
{
    return value.compare(u"false", Qt::CaseInsensitive) == 0 || value == u"0";
}

} // namespace

QString AutostartEntryName()
{
    return QStringLiteral("org.example.Pastewren.desktop");
}

bool EntryCanName(const QString& programPath)
{
    return !programPath.isEmpty() &&
           std::none_of(programPath.begin(), programPath.end(), [](QChar c) {
               return (c.unicode() < 0x20 && c != u'\n' && c != u'\t' && c != u'\r') ||
                      c.unicode() == 0x7f;
           });
}

QString DesktopExecValue(const QString& programPath)
{
    // Quoted always: a path is free to hold any of the reserved characters, and a quoted
    // argument is read the same by every launcher.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (NeedsBackslashInQuotes(c))
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    quoted += u'"';
    return EscapeStringValue(quoted);
}

QStringList DesktopExecArguments(const QString& execValue)
{
    QStringList arguments;
    for (const QString& argument : SplitExecLine(UnescapeStringValue(execValue))) {
        if (const std::optional<QString> applied = ApplyFieldCodes(argument))
            arguments << *applied;
    }
    return arguments;
}

QString AutostartEntryText(const QString& programPath, bool hidden)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Pastewren\n"
                                  "Exec=%1\n"
                                  "Icon=org.example.Pastewren\n"
                                  "Terminal=false\n")
                       .arg(DesktopExecValue(programPath));
    if (hidden)
        text += QStringLiteral("Hidden=true\n");
    return text;
}

AutostartEntryReading ReadAutostartEntry(const QString& text)
{
    const QMap<QString, QString> keys = DesktopEntryKeys(text);
    AutostartEntryReading reading;
    reading.enabled = !IsTrue(keys.value(QStringLiteral("Hidden"))) &&
                      !IsFalse(keys.value(QStringLiteral("X-GNOME-Autostart-enabled"))) &&
                      !IsFalse(keys.value(QStringLiteral("X-MATE-Autostart-enabled")));
    const QStringList arguments = DesktopExecArguments(keys.value(QStringLiteral("Exec")));
    if (!arguments.isEmpty())
        reading.program = arguments.first();
    return reading;
}

} // namespace pastewren
