#include "rules/commandline.h"

namespace pastewren {

namespace {

constexpr std::string_view kSessionOption = "-session";

// A message of the pieces, the argument as the user wrote it quoted.
CommandLine WrongUsage(std::string_view before, std::string_view argument,
                       std::string_view after = {})
{
    std::string problem;
    for (const std::string_view piece :
         {before, std::string_view("'"), argument, std::string_view("'"), after})
        problem.append(piece);
    return {CommandAction::WrongUsage, std::move(problem), {}};
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments)
{
    bool help = false;
    bool version = false;
    bool pick = false;
    bool snippets = false;
    std::vector<std::string> toolkit;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnd || !argument.starts_with('-') || argument == "-")
            return WrongUsage("unexpected argument ", argument);
        if (argument == "--") {
            optionsEnd = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--pick") {
            pick = true;
        } else if (argument == "--snippets") {
            snippets = true;
        } else if (argument == kSessionOption || argument == "--session") {
            // Qt reads it, and needs the session's name after it.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                return WrongUsage({}, argument, " needs a session name");
            toolkit.emplace_back(kSessionOption);
            toolkit.emplace_back(arguments[++i]);
        } else {
            const std::string_view name = argument.substr(0, argument.find('='));
            if (name != argument && (name == "--pick" || name == "--snippets" || name == "--help" ||
                                     name == "--version"))
                return WrongUsage({}, name, " takes no value");
            return WrongUsage("unknown option ", argument);
        }
    }
    if (help)
        return {CommandAction::ShowHelp, {}, {}};
    if (version)
        return {CommandAction::ShowVersion, {}, {}};
    if (pick && snippets)
        return WrongUsage({}, "--pick", " and '--snippets' cannot be given together");
    // A session being restored brings the strip back as it was, with nothing open.
    if (!toolkit.empty())
        return {CommandAction::StartStrip, {}, std::move(toolkit)};
    if (pick)
        return {CommandAction::PickTemplate, {}, {}};
    if (snippets)
        return {CommandAction::PickSnippet, {}, {}};
    return {};
}

std::string_view UsageText()
{
    return "Usage: pastewren [--pick | --snippets]\n"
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
           "desktop's keyboard settings to copy a template without reaching for the mouse.\n";
}

std::string VersionText()
{
    return "pastewren " + std::to_string(PASTEWREN_VERSION_MAJOR) + "." +
           std::to_string(PASTEWREN_VERSION_MINOR) + "." + std::to_string(PASTEWREN_VERSION_PATCH) +
           "\n";
}

} // namespace pastewren
