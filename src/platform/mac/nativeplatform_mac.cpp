// macOS: Qt's own calls do all of it.
#include "platform/nativeplatform.h"
#include "platform/systemsound.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <QWidget>

namespace pastewren::native {

bool PrepareDisplay()
{
    return true; // A macOS program always has its desktop.
}

bool StripLeavesFocusAlone()
{
    return false; // not tried here: the strip is activated as any window is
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

PublishedWorkAreas ReadWorkAreas()
{
    return {}; // not tried here: the whole screen, as before
}

// The system's paths are text here: the program's own is always one.
QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString ProgramPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

void OpenDocument(const ShellRequest& request)
{
    const bool isFile = QDir::isAbsolutePath(request.file);
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(request.file)
                                     : QUrl(request.file, QUrl::TolerantMode));
}

void EditDocument(QWidget*, const QString& path, std::function<void()> failed)
{
    // The application that opens plain text files, TextEdit unless the user chose another.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMetaObject::invokeMethod(qApp, std::move(failed), Qt::QueuedConnection);
}

// The user's alert sound, which is what Qt plays here.
class SystemSound::State {
public:
    void Beep() { QApplication::beep(); }
    void Finish() {}
};

SystemSound::SystemSound() : m_state(std::make_unique<State>()) {}

SystemSound::~SystemSound() = default;

void SystemSound::Beep()
{
    m_state->Beep();
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void SystemSound::Finish()
{
    m_state->Finish();
}

} // namespace pastewren::native
