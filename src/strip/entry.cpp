// The strip, on Qt: on Linux a module of its own that the program loads, elsewhere within the
// program; either way the program calls it through stripentry.h.
#include "strip/stripentry.h"

#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "app/translations.h"
#include "pick/claimedchannel.h"
#include "pick/picklistener.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <optional>

namespace pastewren {

namespace {

void OpenAtUsersKey(frmPastewren& form, PickTarget target)
{
    if (target == PickTarget::Snippets)
        form.Form_PickSnippet();
    else
        form.Form_Pick();
}

// The strip as its entry hands it over: what it opens at once, and whether the program may be
// started as the keeper.
int RunStrip(int& argc, char** argv, ClaimedPickChannel channel,
             std::optional<PickTarget> openAtStart, bool programIsKeeper)
{
    if (!native::PrepareDisplay())
        return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pastewren"));
    // No display name: Windows would add it to every title ("Are you sure? - Pastewren"), and
    // the titles are exactly what the strip gives them.

    // The language of the locale the program was started in.
    InstallTranslations();

    QtPlatform platform;
    if (programIsKeeper)
        platform.AllowProgramAsKeeper();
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
    // The first strip of the program folder hears every later `pastewren --pick`.
    std::unique_ptr<PickListener> listener;
    if (channel.Held()) {
        listener = std::make_unique<PickListener>(std::move(channel));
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

std::optional<PickTarget> OpenAtStart(int open)
{
    switch (open) {
    case PASTEWREN_OPEN_TEMPLATES:
        return PickTarget::Templates;
    case PASTEWREN_OPEN_SNIPPETS:
        return PickTarget::Snippets;
    default:
        return std::nullopt;
    }
}

} // namespace

} // namespace pastewren

// The module's one exported symbol (PASTEWREN_STRIP_EXPORT, from the build): all else in it is
// hidden.
extern "C" PASTEWREN_STRIP_EXPORT int pastewren_run_strip(const PastewrenStripStart* start)
{
    // The channel is the strip's from here on, whatever happens next.
    pastewren::ClaimedPickChannel channel(start->pickChannel);
    // The toolkit keeps the count for as long as it runs.
    int argc = start->argc;
    return pastewren::RunStrip(argc, start->argv, std::move(channel),
                               pastewren::OpenAtStart(start->openAtStart),
                               start->programIsKeeper != 0);
}
