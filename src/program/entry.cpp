#include "program/entry.h"

#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "platform/nativeplatform.h"
#include "platform/pickchannel.h"
#include "platform/qtplatform.h"
#include "program/pickstart.h"
#include "rules/commandline.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#if defined(PASTEWREN_CLIPBOARD_KEEPER)
#include "keeper/clipboardkeeper.h"
#endif

namespace pastewren {

namespace {

void Say(std::FILE* stream, const QString& text)
{
    native::PrepareConsoleOutput();
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList ArgumentsAfterName(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// What the toolkit is started with: the program's name and the arguments that are its own.
class ToolkitArguments {
public:
    ToolkitArguments(const char* name, const QStringList& own)
    {
        m_storage.emplace_back(name);
        for (const QString& argument : own)
            m_storage.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : m_storage)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
        m_count = static_cast<int>(m_storage.size());
    }
    // Both stay valid for as long as the toolkit runs.
    int& Count() { return m_count; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

void OpenAtUsersKey(frmPastewren& form, PickTarget target)
{
    if (target == PickTarget::Snippets)
        form.Form_PickSnippet();
    else
        form.Form_Pick();
}

// The strip: shows it and returns, with the exit status, once it has closed. A listener passes
// on what later `pastewren --pick` ask for; a target opens at once.
int RunStrip(ToolkitArguments& arguments, std::unique_ptr<PickListener> listener,
             std::optional<PickTarget> openAtStart)
{
    if (!native::PrepareDisplay())
        return 1;

    QApplication app(arguments.Count(), arguments.Values());
    QApplication::setApplicationName(QStringLiteral("pastewren"));
    // No display name: Windows would add it to every title ("Are you sure? - Pastewren"), and
    // the titles are exactly what the strip gives them.

    QtPlatform platform;
#if defined(PASTEWREN_CLIPBOARD_KEEPER)
    platform.AllowProgramAsKeeper();
#endif
    // Where the library is, like everything else about it, is found out off the window's
    // thread: the program folder may be on a share that does not answer.
    auto library = std::make_unique<LibraryReader>(std::make_shared<FileSystemAccess>(
        platform.ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStringList{QStringLiteral(PASTEWREN_INSTALL_BINDIR),
                    QStringLiteral(PASTEWREN_PACKAGE_BINDIR)}));

    // The strip is the program: it is loaded, shown, and the program ends when it has closed.
    auto form = std::make_unique<frmPastewren>(platform, std::move(library));
    form->Form_Load();
    form->show();
    if (listener) {
        QObject::connect(listener.get(), &PickListener::requested, form.get(),
                         [form = form.get()](PickTarget target) { OpenAtUsersKey(*form, target); });
        listener->Watch();
    }
    if (openAtStart) {
        QTimer::singleShot(0, form.get(), [form = form.get(), target = *openAtStart] {
            OpenAtUsersKey(*form, target);
        });
    }
    const int status = app.exec();
    // A --pick from now on starts a strip of its own.
    listener.reset();
    platform.KeepClipboardAfterExit();
    // A worker may still be stuck in a read on a share that stopped answering; no signal ends
    // it, and the process lingers until the share lets go. The window and the display
    // connection go now, so that the strip leaves the screen at once: the form, its reader
    // (which lets a stuck worker go rather than wait for it), then the application.
    form.reset();
    return status;
}

} // namespace

int RunPastewren(int argc, char** argv)
{
#if defined(PASTEWREN_CLIPBOARD_KEEPER)
    // Started as the clipboard keeper (where the keeper program is missing), before any toolkit
    // loads.
    if (keeper::IsClipboardKeeperStart(argc, argv))
        return keeper::RunClipboardKeeper();
#endif
    // The command line is read before any toolkit loads: none of its answers needs a display.
    const CommandLine command = ReadCommandLine(ArgumentsAfterName(argc, argv));
    switch (command.action) {
    case CommandAction::ShowHelp:
        Say(stdout, UsageText());
        return 0;
    case CommandAction::ShowVersion:
        Say(stdout, VersionText(CurrentVersion()));
        return 0;
    case CommandAction::WrongUsage:
        Say(stderr,
            QStringLiteral("pastewren: ") + command.problem + QStringLiteral("\n\n") + UsageText());
        return kWrongUsageStatus;
    case CommandAction::StartStrip:
    case CommandAction::PickTemplate:
    case CommandAction::PickSnippet:
        break;
    }

    const QString programFolder = ThisProgramFolder();
    std::unique_ptr<PickListener> listener;
    std::optional<PickTarget> openAtStart;
    QString problem;
    if (command.action == CommandAction::StartStrip) {
        // The first strip of a program folder listens; another one started beside it runs as
        // well, and leaves the user's key to the first.
        if (PickListener::ClaimChannel(programFolder, &listener, &problem) ==
            PickListener::Claim::Unavailable)
            Say(stderr, QStringLiteral("pastewren: 'pastewren --pick' cannot reach this strip: ") +
                            problem + u'\n');
    } else {
        const PickTarget target = command.action == CommandAction::PickSnippet
                                      ? PickTarget::Snippets
                                      : PickTarget::Templates;
        switch (HandToRunningStrip(programFolder, target, &listener, &problem)) {
        case PickStart::Handed:
            return 0;
        case PickStart::Failed:
            Say(stderr, QStringLiteral("pastewren: cannot reach the strip: ") + problem + u'\n');
            return 1;
        case PickStart::BecomeStrip:
            openAtStart = target;
            break;
        }
    }
    ToolkitArguments arguments(argc > 0 ? argv[0] : "pastewren", command.toolkitArguments);
    return RunStrip(arguments, std::move(listener), openAtStart);
}

} // namespace pastewren
