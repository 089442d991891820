/*
 * Turns the program's arguments into one CommandLine: what to do, a problem message for wrong
 * usage, the options passed on to the toolkit, a name to copy, and whether to paste. A single pass
 * records each option and rejects the first argument it cannot take; after it, conflicts between
 * options are checked, then the action is chosen in a fixed order: help, version, copy, a session
 * start, pick, snippets, and otherwise the plain start. Every argument is read as an option, so
 * the list must not hold the program's own name.
 */
#include "rules/commandline.h"

#include <algorithm>
#include <iterator>

namespace pastewren {

namespace {

constexpr std::string_view kSessionOption = "-session";

// A message of the pieces, the argument as the user wrote it quoted.
CommandLine WrongUsage(std::string_view before, std::string_view argument,
                       std::string_view after = {})
{
    // For WrongUsage("unknown option ", "--foo") the message is "unknown option '--foo'".
    std::string problem;
    for (const std::string_view piece :
         {before, std::string_view("'"), argument, std::string_view("'"), after})
        problem.append(piece);
    // Only the action and the message are set; the other fields stay empty.
    return {CommandAction::WrongUsage, std::move(problem), {}, {}};
}

// The options that copy by name, and what each copies.
struct CopyOption {
    std::string_view option;
    CommandAction action;
    std::string_view what;
};
// "--copy-snippet" starts with "--copy", but what follows is not '=', so only its own entry
// matches it; "--copy=notes" matches "--copy".
constexpr CopyOption kCopyOptions[] = {
    {"--copy", CommandAction::CopyTemplate, "a template's name"},
    {"--copy-snippet", CommandAction::CopySnippet, "a snippet's name"},
};

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments)
{
    bool help = false;
    bool version = false;
    bool pick = false;
    bool snippets = false;
    bool paste = false;
    const CopyOption* copy = nullptr;
    std::string copyName;
    std::vector<std::string> toolkit;
    // Set by "--"; every argument after it is then rejected.
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" and any word not starting with '-' are rejected, as is everything after "--".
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
        } else if (argument == "--paste") {
            paste = true;
        } else if (const auto* option = std::find_if(
                       std::begin(kCopyOptions), std::end(kCopyOptions),
                       [argument](const CopyOption& one) {
                           return argument == one.option ||
                                  (argument.starts_with(one.option) &&
                                   argument.substr(one.option.size()).starts_with('='));
                       });
                   option != std::end(kCopyOptions)) {
            // The name follows as the next argument, whatever it starts with (a template may be
            // named "-draft"), or after '='.
            std::string_view name;
            // Longer than the option means the '=' form: "--copy=notes" gives "notes", and
            // "--copy=" gives an empty name, rejected below.
            if (argument.size() > option->option.size()) {
                name = argument.substr(option->option.size() + 1);
            } else {
                if (i + 1 == arguments.size())
                    return WrongUsage({}, option->option,
                                      " needs " + std::string(option->what) + " after it");
                // Taken whatever it looks like, so "--copy -draft" copies "-draft".
                name = arguments[++i];
            }
            if (name.empty())
                return WrongUsage({}, option->option,
                                  " needs " + std::string(option->what) + ", not an empty one");
            if (name.size() > kLongestCopyName)
                return WrongUsage("the name given to ", option->option,
                                  " is longer than any name in the library");
            if (name.find('\0') != std::string_view::npos)
                return WrongUsage("the name given to ", option->option, " holds a zero byte");
            // Repeating the same option with the same name is accepted; "--copy a --copy-snippet
            // a" or "--copy a --copy b" is not.
            if (copy && (copy != option || copyName != name))
                return WrongUsage({}, copy->option,
                                  " copies one text: give '--copy' or '--copy-snippet' once");
            copy = option;
            copyName = name;
        } else if (argument == kSessionOption || argument == "--session") {
            // Qt reads it, and needs the session's name after it.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                return WrongUsage({}, argument, " needs a session name");
            // Both spellings are passed on as "-session" followed by the name.
            toolkit.emplace_back(kSessionOption);
            toolkit.emplace_back(arguments[++i]);
        } else {
            // "--pick=1" cuts to "--pick", which differs from the argument, so it is told it takes
            // no value; without '=' the whole argument is kept and reported as unknown.
            const std::string_view name = argument.substr(0, argument.find('='));
            if (name != argument && (name == "--pick" || name == "--snippets" ||
                                     name == "--paste" || name == "--help" || name == "--version"))
                return WrongUsage({}, name, " takes no value");
            return WrongUsage("unknown option ", argument);
        }
    }
    // Help and version are answered before any conflict check, so "--help --pick --snippets" still
    // shows help.
    if (help)
        return {CommandAction::ShowHelp, {}, {}, {}};
    if (version)
        return {CommandAction::ShowVersion, {}, {}, {}};
    if (pick && snippets)
        return WrongUsage({}, "--pick", " and '--snippets' cannot be given together");
    // The message names the first of pick, snippets or a session start that was given; a session
    // is named "-session" however it was spelled.
    if (copy && (pick || snippets || !toolkit.empty()))
        return WrongUsage({}, copy->option,
                          std::string(" and '") +
                              (pick       ? "--pick"
                               : snippets ? "--snippets"
                                          : "-session") +
                              "' cannot be given together");
    // Pasting is asked for together with what to paste, never on its own.
    if (paste && !copy && ((!pick && !snippets) || !toolkit.empty()))
        return WrongUsage({}, "--paste",
                          " needs '--pick', '--snippets', '--copy' or '--copy-snippet' with it");
    // The paste flag rides along with the copy; a session start is already ruled out for a copy
    // above.
    if (copy)
        return {copy->action, {}, {}, std::move(copyName), paste};
    // A session being restored brings the strip back as it was, with nothing open.
    if (!toolkit.empty())
        return {CommandAction::StartStrip, {}, std::move(toolkit), {}};
    if (pick)
        return {CommandAction::PickTemplate, {}, {}, {}, paste};
    if (snippets)
        return {CommandAction::PickSnippet, {}, {}, {}, paste};
    // Reached only with no option, or with "--" alone: the default CommandLine.
    return {};
}

// A literal, so the view stays valid for the program's whole life.
std::string_view UsageText()
{
    return "Usage: pastewren [--pick | --snippets | --copy NAME | --copy-snippet NAME]\n"
           "                 [--paste]\n"
           "Keeps the texts you paste all day one click away: a slim strip above every\n"
           "window puts your templates and snippets on the clipboard.\n"
           "\n"
           "  --pick       open the strip's template list, ready for typing: words typed\n"
           "               narrow it, Enter copies the highlighted template, Escape\n"
           "               closes it; starts the strip first if it is not running\n"
           "  --snippets   open the strip's Snippets menu, for the arrow keys and Enter\n"
           "  --copy NAME  copy the template NAME as the strip's Copy button does, and\n"
           "               exit; NAME is its file name without .txt, and GROUP/NAME\n"
           "               one in a group's folder (letter case does not matter)\n"
           "  --copy-snippet NAME\n"
           "               copy the snippet NAME in the same way\n"
           "  --paste      with one of the above: once copied, paste the text into the\n"
           "               window you were typing in, as soon as you let go of the keys\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "With no option the strip starts. Bind 'pastewren --pick' to a key in your\n"
           "desktop's keyboard settings to copy a template without reaching for the mouse.\n";
}

std::string VersionText()
{
    // Version 1.4.2 gives "pastewren 1.4.2" and a line break.
    return "pastewren " + std::to_string(PASTEWREN_VERSION_MAJOR) + "." +
           std::to_string(PASTEWREN_VERSION_MINOR) + "." + std::to_string(PASTEWREN_VERSION_PATCH) +
           "\n";
}

} // namespace pastewren
