// X11: the clipboard keeper owns what the strip copies (keeperlink.h); Qt's clipboard, which
// would lose it with the program, holds it only where no keeper answers, or under Wayland.
#include "platform/clipboardowner.h"

#include "platform/x11/keeperlink.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

#include <string_view>

namespace pastewren::native {

struct ClipboardOwner::Keeping {
    // Whether the keeper owns what the strip copies: only on X11 itself.
    bool KeeperOwnsClipboard() const
    {
        return QGuiApplication::platformName() == QLatin1String("xcb");
    }

    // The link to the keeper, made at the first text handed over.
    KeeperLink& Keeper()
    {
        if (!keeper) {
            keeper = std::make_unique<KeeperLink>();
            if (programIsKeeper)
                keeper->AllowProgramAsKeeper();
        }
        return *keeper;
    }

    std::unique_ptr<KeeperLink> keeper;
    bool programIsKeeper = false;
};

ClipboardOwner::ClipboardOwner() : m_keeping(std::make_unique<Keeping>()) {}

ClipboardOwner::~ClipboardOwner() = default;

void ClipboardOwner::AllowProgramAsKeeper()
{
    m_keeping->programIsKeeper = true;
}

void ClipboardOwner::Clear()
{
    // The keeper puts the next text in place of the last at once; clearing the clipboard would
    // end the keeper, as any other program's taking it does.
    if (m_keeping->KeeperOwnsClipboard())
        return;
    QGuiApplication::clipboard()->clear();
}

void ClipboardOwner::SetText(const QString& text)
{
    if (m_keeping->KeeperOwnsClipboard()) {
        const QByteArray utf8 = text.toUtf8();
        // Returns (and the strip beeps) once the keeper owns the text, so a paste right after
        // gets it. The wait allows for starting the keeper on a loaded machine, and for a text of
        // many megabytes; a keeper that cannot be started or does not answer by then leaves the
        // text to Qt's clipboard, which holds it while the strip runs.
        const QDeadlineTimer deadline(2000 + utf8.size() / 20'000);
        if (m_keeping->Keeper().Hand(std::string_view(utf8.constData(), utf8.size()), deadline))
            return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void ClipboardOwner::SetSelectionText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void ClipboardOwner::KeepAfterExit()
{
    if (!m_keeping->KeeperOwnsClipboard())
        return;
    // The keeper owns what the strip copied and goes on alone. Only a text that Qt took because
    // no keeper answered at the time is handed over now.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) {
        const QByteArray text = clipboard->text().toUtf8();
        const QDeadlineTimer deadline(200 + text.size() / 20'000);
        if (m_keeping->Keeper().Hand(std::string_view(text.constData(), text.size()), deadline)) {
            // The keeper's taking the clipboard reaches Qt as a SelectionClear. Once Qt has seen
            // it, Qt no longer offers the clipboard to a clipboard manager at exit, nor waits up
            // to 5 s for one that never answers: the keeper makes that offer itself.
            QTimer wake; // ends the wait at the deadline if nothing else happens
            wake.start(static_cast<int>(deadline.remainingTime()));
            while (clipboard->ownsClipboard() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // Closing the channel tells the keeper that the strip has ended: it offers the text to a
    // clipboard manager, where one runs.
    m_keeping->keeper.reset();
}

} // namespace pastewren::native
