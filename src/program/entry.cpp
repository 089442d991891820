#include "program/entry.h"

#include "app/librarylocation.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>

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

    QtPlatform platform;
#if defined(PASTEWREN_CLIPBOARD_KEEPER)
    platform.AllowProgramAsKeeper();
#endif
    const LibraryLocation library = ChooseLibraryLocation(
        platform.ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        {QStringLiteral(PASTEWREN_INSTALL_BINDIR), QStringLiteral(PASTEWREN_PACKAGE_BINDIR)});

    // The strip is the program: it is loaded, shown, and the program ends when it has closed.
    frmPastewren form(platform, library);
    form.Form_Load();
    form.show();
    const int status = app.exec();
    platform.KeepClipboardAfterExit();
    return status;
}

} // namespace pastewren
