#include "program/entry.h"

#include "app/librarylocation.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "rules/displaychoice.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

namespace pastewren {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Chooses how to reach the desktop before Qt starts, since Qt aborts when it finds none.
bool PrepareDisplay()
{
    const DisplayEnvironment env{
        !qEnvironmentVariableIsEmpty("DISPLAY"),
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
        qgetenv("XDG_SESSION_TYPE") == "wayland",
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
    };
    const DisplayChoice choice = ChooseDisplay(env);
    if (choice == DisplayChoice::NoDesktop) {
        std::fputs("pastewren: a graphical desktop is needed to show the strip, but none was "
                   "found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                   stderr);
        return false;
    }
    if (choice == DisplayChoice::ThroughX11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    const bool x11 = choice == DisplayChoice::X11 || choice == DisplayChoice::ThroughX11;
    if (x11 && !native::CanReachX11Display()) {
        std::fprintf(stderr,
                     "pastewren: a graphical desktop is needed to show the strip, but the X "
                     "display \"%s\" cannot be reached.\n",
                     qgetenv("DISPLAY").constData());
        return false;
    }
    return true;
}
#else
bool PrepareDisplay()
{
    return true;
}
#endif

} // namespace

int RunPastewren(int argc, char** argv)
{
    if (!PrepareDisplay())
        return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pastewren"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pastewren"));

    QtPlatform platform;
    const LibraryLocation library = ChooseLibraryLocation(
        platform.ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        {QStringLiteral(PASTEWREN_INSTALL_BINDIR), QStringLiteral(PASTEWREN_PACKAGE_BINDIR)});

    // The strip is the program: it is loaded, shown, and the program ends when it has closed.
    frmPastewren form(platform, library);
    form.Form_Load();
    form.show();
    return app.exec();
}

} // namespace pastewren
