// The strip, on Qt: on Linux a module of its own that the program loads, elsewhere within the
// program; either way the program calls it through stripentry.h.
#include "strip/stripentry.h"

#include "app/libraryaccess.h"
#include "app/libraryreader.h"
#include "app/namedcopy.h"
#include "app/translations.h"
#include "pick/claimedchannel.h"
#include "pick/picklistener.h"
#include "platform/nativeplatform.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>
#include <memory>
#include <optional>

namespace pastewren {

namespace {

LibraryReader::Folder FolderOf(PickTarget target)
{
    return target == PickTarget::Snippets ? LibraryReader::Folder::Snippets
                                          : LibraryReader::Folder::Templates;
}

// The library where the strip finds it, read off the window's thread: the program folder may be
// on a share that does not answer.
std::unique_ptr<LibraryReader> MakeLibrary(QtPlatform& platform)
{
    return std::make_unique<LibraryReader>(std::make_shared<FileSystemAccess>(
        platform.ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStringList{QStringLiteral(PASTEWREN_INSTALL_BINDIR),
                    QStringLiteral(PASTEWREN_PACKAGE_BINDIR)}));
}

void OpenAtUsersKey(frmPastewren& form, PickTarget target, bool paste)
{
    if (target == PickTarget::Snippets)
        form.Form_PickSnippet(paste);
    else
        form.Form_Pick(paste);
}

// The strip as its entry hands it over: what it opens at once, and whether the program may be
// started as the keeper.
int RunStrip(int& argc, char** argv, ClaimedPickChannel channel,
             std::optional<PickTarget> openAtStart, bool paste, bool programIsKeeper)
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
    // thread.
    auto library = MakeLibrary(platform);

    // The strip is the program: it is loaded, shown, and the program ends when it has closed.
    auto form = std::make_unique<frmPastewren>(platform, std::move(library));
    form->Form_Load();
    form->show();
    // The first strip of the program folder hears every later `pastewren --pick`.
    std::unique_ptr<PickListener> listener;
    if (channel.Held()) {
        listener = std::make_unique<PickListener>(std::move(channel));
        QObject::connect(listener.get(), &PickListener::requested, form.get(),
                         [form = form.get()](PickTarget target, bool paste) {
                             OpenAtUsersKey(*form, target, paste);
                         });
        QObject::connect(listener.get(), &PickListener::copyRequested, form.get(),
                         [form = form.get()](PickTarget target, const QString& name,
                                             PickReply* asked, bool paste) {
                             const QPointer<PickReply> reply(asked);
                             form->Form_CopyByName(
                                 FolderOf(target), name,
                                 [reply] { return reply && reply->StillAsked(); },
                                 [reply](bool copied, const QString& why) {
                                     if (reply)
                                         reply->Answer({copied, why.toStdString()});
                                 },
                                 paste);
                         });
        listener->Watch();
    }
    if (openAtStart) {
        QTimer::singleShot(0, form.get(), [form = form.get(), target = *openAtStart, paste] {
            OpenAtUsersKey(*form, target, paste);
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

// `pastewren --copy` with no strip running: the template or snippet is read and copied as the
// strip would, and kept on the clipboard after the program ends; no window is ever made.
int CopyOnly(int& argc, char** argv, PickTarget target, const QString& name, bool paste,
             bool programIsKeeper, QString* problem)
{
    if (!native::PrepareDisplay())
        return 1;
    // A copy that ends at once is no program for a desktop's session to save or bring back.
    qunsetenv("SESSION_MANAGER");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pastewren"));
    InstallTranslations();

    QtPlatform platform;
    if (programIsKeeper)
        platform.AllowProgramAsKeeper();
    // The window the user typed in when they asked, before anything else can take the focus.
    const std::optional<PasteTarget> pasteTarget = paste ? platform.TypingWindow() : std::nullopt;
    NamedCopy copy(MakeLibrary(platform), FolderOf(target), name);
    int status = 1;
    QObject::connect(
        &copy, &NamedCopy::copyReady, &app, [&platform, &status, pasteTarget](const QString& text) {
            // As the strip's Copy does it.
            platform.ClearClipboard();
            platform.SetClipboardText(text);
            platform.Beep();
            status = 0;
            if (!pasteTarget) {
                QCoreApplication::exit(0);
                return;
            }
            platform.PasteInto(*pasteTarget, text, [] {
                // A program that pastes X's PRIMARY (xterm) asks this program for it
                // once the key has come: it is served before the program ends.
                constexpr int kServeSelectionMs = 500;
                QTimer::singleShot(QGuiApplication::clipboard()->ownsSelection() ? kServeSelectionMs
                                                                                 : 0,
                                   [] { QCoreApplication::exit(0); });
            });
        });
    QObject::connect(&copy, &NamedCopy::notCopied, &app, [problem](const QString& why) {
        *problem = why;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, &copy, [&copy] { copy.Start(); });
    app.exec();
    if (status == 0) {
        platform.FinishSounds();
        platform.KeepClipboardAfterExit();
    }
    return status;
}

// Writes as much of the text as fits, whole characters only, ended by a zero byte.
void WriteProblem(const QString& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() >= size) {
        qsizetype cut = size - 1;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xc0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    std::memcpy(buffer, utf8.constData(), std::size_t(utf8.size()));
    buffer[utf8.size()] = '\0';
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
    if (start->openAtStart == PASTEWREN_COPY_TEMPLATE ||
        start->openAtStart == PASTEWREN_COPY_SNIPPET) {
        QString problem;
        const int status = pastewren::CopyOnly(
            argc, start->argv,
            start->openAtStart == PASTEWREN_COPY_SNIPPET ? pastewren::PickTarget::Snippets
                                                         : pastewren::PickTarget::Templates,
            QString::fromUtf8(start->copyName ? start->copyName : ""), start->paste != 0,
            start->programIsKeeper != 0, &problem);
        pastewren::WriteProblem(problem, start->problem, start->problemSize);
        return status;
    }
    return pastewren::RunStrip(argc, start->argv, std::move(channel),
                               pastewren::OpenAtStart(start->openAtStart), start->paste != 0,
                               start->programIsKeeper != 0);
}
