#include "program/entry.h"

#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "app/translations.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>

#include <memory>

#if defined(PASTEWREN_CLIPBOARD_KEEPER)
#include "keeper/clipboardkeeper.h"
#endif

namespace pastewren {

int RunPastewren(int argc, char** argv)
{
#if defined(PASTEWREN_CLIPBOARD_KEEPER)
    // Started as the clipboard keeper (where the keeper program is missing), before any toolkit
    // loads.
    if (keeper::IsClipboardKeeperStart(argc, argv))
        return keeper::RunClipboardKeeper();
#endif
    if (!native::PrepareDisplay())
        return 1;

    QApplication app(argc, argv);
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
    const int status = app.exec();
    platform.KeepClipboardAfterExit();
    // A worker may still be stuck in a read on a share that stopped answering; no signal ends
    // it, and the process lingers until the share lets go. The window and the display
    // connection go now, so that the strip leaves the screen at once: the form, its reader
    // (which lets a stuck worker go rather than wait for it), then the application.
    form.reset();
    return status;
}

} // namespace pastewren
