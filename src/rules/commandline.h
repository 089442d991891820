#pragma once

// The command line, read before any toolkit loads: this rule uses the standard library alone, so
// that the program answers --help, --version and --pick without loading Qt.

#include <cstddef>

#include <string>
#include <string_view>
#include <vector>

namespace pastewren {

// What the user asked for on the command line.
enum class CommandAction {
    StartStrip,   // no option: the strip starts
    PickTemplate, // --pick: the running strip's template list opens, ready for typing
    PickSnippet,  // --snippets: the running strip's Snippets menu opens, for the arrow keys
    CopyTemplate, // --copy NAME: the template of that name goes on the clipboard
    CopySnippet,  // --copy-snippet NAME: the snippet of that name goes on the clipboard
    ShowHelp,     // --help: the usage on standard output
    ShowVersion,  // --version: the version on standard output
    WrongUsage,   // an option or argument the program does not know
};

struct CommandLine {
    CommandAction action = CommandAction::StartStrip;
    // WrongUsage: one line that says what was wrong, to go before the usage.
    std::string problem;
    // What the toolkit itself reads: a desktop's session manager that brings the strip back
    // at login starts it with "-session ID".
    std::vector<std::string> toolkitArguments;
    // CopyTemplate, CopySnippet: the name as the user gave it, "NAME" or "GROUP/NAME".
    std::string copyName;
    // --paste, with --pick, --snippets, --copy or --copy-snippet: once copied, the text is pasted
    // into the window the user was typing in. Never assumed: a plain pick leaves it on the
    // clipboard.
    bool paste = false;
};

// The longest name --copy and --copy-snippet take, in bytes: more than any path of a library
// file, and little enough to send to the running strip in one request.
inline constexpr std::size_t kLongestCopyName = 4096;

// The exit status of a command line the program does not understand, as desktop programs have
// it; a --pick that reaches no strip ends with 1.
inline constexpr int kWrongUsageStatus = 2;

// Reads the arguments that follow the program's name. Every problem is found before anything
// runs: an unknown option or a stray argument starts nothing, whatever else is given; --help
// then --version win over the rest; an option given twice counts once.
CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

// The usage, ending with a line break.
std::string_view UsageText();

// "pastewren 1.0.0" for the build's own version, ending with a line break.
std::string VersionText();

} // namespace pastewren
