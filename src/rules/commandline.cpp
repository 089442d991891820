#include "rules/commandline.h"

namespace pastewren {

namespace {

const QString kSessionOption = QStringLiteral("-session");

// The option as the user wrote it, quoted for a message.
QString Quoted(const QString& argument)
{
    return QStringLiteral("'") + argument + QStringLiteral("'");
}

CommandLine WrongUsage(const QString& problem)
{
    return {CommandAction::WrongUsage, problem, {}};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    bool help = false;
    bool version = false;
    bool pick = false;
    bool snippets = false;
    QStringList toolkit;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnd || !argument.startsWith(u'-') || argument == QStringLiteral("-"))
            return WrongUsage(QStringLiteral("unexpected argument ") + Quoted(argument));
        if (argument == QStringLiteral("--")) {
            optionsEnd = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else if (argument == QStringLiteral("--pick")) {
            pick = true;
        } else if (argument == QStringLiteral("--snippets")) {
            snippets = true;
        } else if (argument == kSessionOption || argument == QStringLiteral("--session")) {
            // Qt reads it, and needs the session's name after it.
            if (i + 1 == arguments.size() || arguments[i + 1].isEmpty())
                return WrongUsage(Quoted(argument) + QStringLiteral(" needs a session name"));
            toolkit << kSessionOption << arguments[++i];
        } else {
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = equals > 0 ? argument.left(equals) : argument;
            if (name == QStringLiteral("--pick") || name == QStringLiteral("--snippets") ||
                name == QStringLiteral("--help") || name == QStringLiteral("--version"))
                return WrongUsage(Quoted(name) + QStringLiteral(" takes no value"));
            return WrongUsage(QStringLiteral("unknown option ") + Quoted(argument));
        }
    }
    if (help)
        return {CommandAction::ShowHelp, {}, {}};
    if (version)
        return {CommandAction::ShowVersion, {}, {}};
    if (pick && snippets)
        return WrongUsage(QStringLiteral("'--pick' and '--snippets' cannot be given together"));
    // A session being restored brings the strip back as it was, with nothing open.
    if (!toolkit.isEmpty())
        return {CommandAction::StartStrip, {}, toolkit};
    if (pick)
        return {CommandAction::PickTemplate, {}, {}};
    if (snippets)
        return {CommandAction::PickSnippet, {}, {}};
    return {};
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: pastewren [--pick | --snippets]\n"
        "Keeps the texts you paste all day one click away: a slim strip above every\n"
        "window puts your templates and snippets on the clipboard.\n"
        "\n"
        "  --pick       open the strip's template list, ready for typing: words typed\n"
        "               narrow it, Enter copies the highlighted template, Escape\n"
        "               closes it; starts the strip first if it is not running\n"
        "  --snippets   open the strip's Snippets menu, for the arrow keys and Enter\n"
        "  -h, --help   show this help and exit\n"
        "  --version    show the version and exit\n"
        "\n"
        "With no option the strip starts. Bind 'pastewren --pick' to a key in your\n"
        "desktop's keyboard settings to copy a template without reaching for the mouse.\n");
}

QString VersionText(const ProgramVersion& version)
{
    return QStringLiteral("pastewren %1.%2.%3\n")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.revision);
}

} // namespace pastewren
