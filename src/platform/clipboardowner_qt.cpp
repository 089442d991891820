// Windows and macOS: the system keeps the clipboard after the program has ended; Qt's clipboard
// is all it takes.
#include "platform/clipboardowner.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pastewren::native {

struct ClipboardOwner::Keeping {};

ClipboardOwner::ClipboardOwner() = default;

ClipboardOwner::~ClipboardOwner() = default;

void ClipboardOwner::AllowProgramAsKeeper() {}

void ClipboardOwner::Clear()
{
    QGuiApplication::clipboard()->clear();
}

void ClipboardOwner::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void ClipboardOwner::SetSelectionText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void ClipboardOwner::KeepAfterExit() {}

} // namespace pastewren::native
