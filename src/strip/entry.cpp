// The strip, on Qt: on Linux a module of its own that the program loads (stripmodule.cpp),
// elsewhere part of the program.
#include "strip/stripstart.h"

#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "app/translations.h"
#include "pick/picklistener.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace pastewren {

namespace {

void OpenAtUsersKey(frmPastewren& form, PickTarget target)
{
    if (target == PickTarget::Snippets)
        form.Form_PickSnippet();
    else
        form.Form_Pick();
}

} // namespace

int RunStrip(StripStart& start)
{
    if (!native::PrepareDisplay())
        return 1;

    QApplication app(start.argc, start.argv);
    QApplication::setApplicationName(QStringLiteral("pastewren"));
    // No display name: Windows would add it to every title ("Are you sure? - Pastewren"), and
    // the titles are exactly what the strip gives them.

    // The language of the locale the program was started in.
    InstallTranslations();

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
    // The first strip of the program folder hears every later `pastewren --pick`.
    std::unique_ptr<PickListener> listener;
    if (start.channel.Held()) {
        listener = std::make_unique<PickListener>(std::move(start.channel));
        QObject::connect(listener.get(), &PickListener::requested, form.get(),
                         [form = form.get()](PickTarget target) { OpenAtUsersKey(*form, target); });
        listener->Watch();
    }
    if (start.openAtStart) {
        QTimer::singleShot(0, form.get(), [form = form.get(), target = *start.openAtStart] {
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

} // namespace pastewren

extern "C" int pastewren_run_strip(pastewren::StripStart* start)
{
    return pastewren::RunStrip(*start);
}
