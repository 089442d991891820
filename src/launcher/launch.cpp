#include "launcher/launch.h"

#include "launcher/console.h"
#include "launcher/pickstart.h"
#include "launcher/programfolder.h"
#include "pick/pickclient.h"
#include "rules/commandline.h"
#include "strip/stripstart.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#if defined(PASTEWREN_CLIPBOARD_KEEPER)
#include "keeper/clipboardkeeper.h"
#endif

namespace pastewren {

namespace {

void Say(std::FILE* stream, std::string_view text)
{
    native::PrepareConsoleOutput();
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// What the toolkit is started with: the program's name and the arguments that are its own. Both
// stay valid for as long as the toolkit runs.
struct ToolkitArguments {
    ToolkitArguments(const char* name, const std::vector<std::string>& own)
    {
        storage.emplace_back(name);
        storage.insert(storage.end(), own.begin(), own.end());
        for (std::string& argument : storage)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
    }

    std::vector<std::string> storage;
    std::vector<char*> pointers;
};

} // namespace

int Launch(int argc, char** argv)
{
#if defined(PASTEWREN_CLIPBOARD_KEEPER)
    // Started as the clipboard keeper, where the keeper program is missing.
    if (keeper::IsClipboardKeeperStart(argc, argv))
        return keeper::RunClipboardKeeper();
#endif
    // None of the command line's answers needs a display, or the toolkit.
    const CommandLine command =
        ReadCommandLine(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    switch (command.action) {
    case CommandAction::ShowHelp:
        Say(stdout, UsageText());
        return 0;
    case CommandAction::ShowVersion:
        Say(stdout, VersionText());
        return 0;
    case CommandAction::WrongUsage:
        Say(stderr, "pastewren: " + command.problem + "\n\n" + std::string(UsageText()));
        return kWrongUsageStatus;
    case CommandAction::StartStrip:
    case CommandAction::PickTemplate:
    case CommandAction::PickSnippet:
        break;
    }

    const std::string programFolder = ThisProgramFolder();
    StripStart start;
    std::string problem;
    if (command.action == CommandAction::StartStrip) {
        // The first strip of a program folder listens; another one started beside it runs as
        // well, and leaves the user's key to the first.
        const PickClaim claim = ClaimPickChannel(programFolder, &start.channel, &problem);
        if (claim == PickClaim::Unavailable)
            Say(stderr, "pastewren: 'pastewren --pick' cannot reach this strip: " + problem + "\n");
        // A session manager restoring a strip it saved (an older Pastewren let it save one)
        // while the strip started at login runs already: that strip is the one of this login.
        if (claim == PickClaim::AnotherListens && !command.toolkitArguments.empty())
            return 0;
    } else {
        const PickTarget target = command.action == CommandAction::PickSnippet
                                      ? PickTarget::Snippets
                                      : PickTarget::Templates;
        switch (HandToRunningStrip(programFolder, target, &start.channel, &problem)) {
        case PickStart::Handed:
            return 0;
        case PickStart::Failed:
            Say(stderr, "pastewren: cannot reach the strip: " + problem + "\n");
            return 1;
        case PickStart::BecomeStrip:
            start.openAtStart = target;
            break;
        }
    }
    ToolkitArguments toolkit(argc > 0 ? argv[0] : "pastewren", command.toolkitArguments);
    start.argc = static_cast<int>(toolkit.storage.size());
    start.argv = toolkit.pointers.data();
#if defined(PASTEWREN_STRIP_MODULE)
    return RunStripModule(start);
#else
    return RunStrip(start);
#endif
}

} // namespace pastewren
