#include "launcher/launch.h"

#include "launcher/arguments.h"
#include "launcher/console.h"
#include "launcher/findstrip.h"
#include "launcher/keeperstart.h"
#include "launcher/pickstart.h"
#include "launcher/programfolder.h"
#include "pick/pickclient.h"
#include "rules/commandline.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pastewren {

namespace {

// How long a copy tries to reach a strip that runs, as a --pick does (pickstart.cpp).
constexpr int kCopyReachMs = 10'000;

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

// `pastewren --copy NAME`: the strip that runs copies it, and says how that went; where none
// runs, the strip's module copies it without showing a strip.
int CopyByName(const CommandLine& command, const char* programName)
{
    static_assert(kLongestCopyName == pickmessage::kLongestName);
    const PickTarget target =
        command.action == CommandAction::CopySnippet ? PickTarget::Snippets : PickTarget::Templates;
    const std::string programFolder = ThisProgramFolder();
    std::string problem;
    pickmessage::CopyOutcome outcome;
    switch (DeliverCopyRequest(programFolder, target, command.copyName, kCopyReachMs, &problem,
                               &outcome, command.paste)) {
    case PickDelivery::Taken:
        if (outcome.copied)
            return 0;
        Say(stderr,
            "pastewren: " + (outcome.why.empty() ? "nothing was copied" : outcome.why) + "\n");
        return 1;
    case PickDelivery::Failed:
        Say(stderr, "pastewren: cannot reach the strip: " + problem + "\n");
        return 1;
    case PickDelivery::NoStrip:
        break;
    }
    const PastewrenRunStrip runStrip = FindStrip();
    if (!runStrip)
        return 1;
    ToolkitArguments toolkit(programName, {});
    std::vector<char> said(pickmessage::kLongestOutcome, '\0');
    const PastewrenStripStart start{static_cast<int>(toolkit.storage.size()),
                                    toolkit.pointers.data(),
                                    ClaimedPickChannel().HandOver(),
                                    target == PickTarget::Snippets ? PASTEWREN_COPY_SNIPPET
                                                                   : PASTEWREN_COPY_TEMPLATE,
                                    ProgramRunsKeeper() ? 1 : 0,
                                    command.copyName.c_str(),
                                    said.data(),
                                    static_cast<int>(said.size()),
                                    command.paste ? 1 : 0};
    const int status = runStrip(&start);
    if (status != 0 && said[0] != '\0')
        Say(stderr, "pastewren: " + std::string(said.data()) + "\n");
    return status;
}

} // namespace

int Launch(int argc, char** argv)
{
    // Started as the clipboard keeper, where the keeper program is missing.
    if (const std::optional<int> status = RunAsKeeper(argc, argv))
        return *status;
    // None of the command line's answers needs a display, or the toolkit.
    const std::vector<std::string> arguments = native::ProgramArguments(argc, argv);
    const CommandLine command =
        ReadCommandLine(std::vector<std::string_view>(arguments.begin(), arguments.end()));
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
    case CommandAction::CopyTemplate:
    case CommandAction::CopySnippet:
        return CopyByName(command, argc > 0 ? argv[0] : "pastewren");
    case CommandAction::StartStrip:
    case CommandAction::PickTemplate:
    case CommandAction::PickSnippet:
        break;
    }

    const std::string programFolder = ThisProgramFolder();
    ClaimedPickChannel channel;
    int openAtStart = PASTEWREN_OPEN_NOTHING;
    std::string problem;
    if (command.action == CommandAction::StartStrip) {
        // The first strip of a program folder listens; another one started beside it runs as
        // well, and leaves the user's key to the first.
        const PickClaim claim = ClaimPickChannel(programFolder, &channel, &problem);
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
        switch (HandToRunningStrip(programFolder, target, command.paste, &channel, &problem)) {
        case PickStart::Handed:
            return 0;
        case PickStart::Failed:
            Say(stderr, "pastewren: cannot reach the strip: " + problem + "\n");
            return 1;
        case PickStart::BecomeStrip:
            openAtStart =
                target == PickTarget::Snippets ? PASTEWREN_OPEN_SNIPPETS : PASTEWREN_OPEN_TEMPLATES;
            break;
        }
    }
    const PastewrenRunStrip runStrip = FindStrip();
    if (!runStrip)
        return 1;
    ToolkitArguments toolkit(argc > 0 ? argv[0] : "pastewren", command.toolkitArguments);
    // The channel is the strip's once it is called.
    const PastewrenStripStart start{static_cast<int>(toolkit.storage.size()),
                                    toolkit.pointers.data(),
                                    channel.HandOver(),
                                    openAtStart,
                                    ProgramRunsKeeper() ? 1 : 0,
                                    nullptr,
                                    nullptr,
                                    0,
                                    command.paste ? 1 : 0};
    return runStrip(&start);
}

} // namespace pastewren
