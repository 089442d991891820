// macOS: Qt's own calls do all of it; the system has no 8-bit code page of its own.
#include "platform/nativeplatform.h"

#include "rules/textdecoding.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWidget>

namespace pastewren::native {

bool PrepareDisplay()
{
    return true; // A macOS program always has its desktop.
}

void PrepareStripWindow(QWidget*)
{
    // Tool windows have no Dock tile of their own.
}

void SetTopMost(QWidget* window, bool onTop)
{
    if (onTop && window->isVisible())
        window->raise();
}

void OpenDocument(const ShellRequest& request)
{
    const bool isFile = QDir::isAbsolutePath(request.file);
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(request.file)
                                     : QUrl(request.file, QUrl::TolerantMode));
}

QString DecodeEightBit(QByteArrayView bytes)
{
    return DecodeWindows1252(bytes);
}

} // namespace pastewren::native
