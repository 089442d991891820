// Windows: the window manager, and the shell are asked directly.
#include "platform/nativeplatform.h"
#include "platform/systemsound.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <windows.h>

#include <shellapi.h>

namespace pastewren::native {

bool PrepareDisplay()
{
    return true; // A Windows program always has its desktop.
}

bool StripLeavesFocusAlone()
{
    // A window that is never activated (WS_EX_NOACTIVATE) leaves the drop-down list and the menu
    // deaf to the keyboard, so the strip is activated as any window is.
    return false;
}

void PrepareStripWindow(QWidget*)
{
    // A tool window has no taskbar button on Windows.
}

void SetTopMost(QWidget* window, bool onTop)
{
    if (!window->testAttribute(Qt::WA_WState_Created))
        return;
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0,
                 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

PublishedWorkAreas ReadWorkAreas()
{
    // The strip's limits are the whole screen, the taskbar included.
    return {};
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
    HWND owner = request.owner ? reinterpret_cast<HWND>(request.owner->winId()) : nullptr;
    ShellExecuteW(owner, reinterpret_cast<LPCWSTR>(request.verb.utf16()),
                  reinterpret_cast<LPCWSTR>(request.file.utf16()),
                  reinterpret_cast<LPCWSTR>(request.parameters.utf16()),
                  reinterpret_cast<LPCWSTR>(request.directory.utf16()), request.showCommand);
}

// The sound scheme's default sound; it plays on its own while the call returns.
class SystemSound::State {
public:
    void Beep() { MessageBeep(MB_OK); }
    // MessageBeep plays on its own, whatever the program does next.
    void Finish() {}
};

SystemSound::SystemSound() : m_state(std::make_unique<State>()) {}

SystemSound::~SystemSound() = default;

void SystemSound::Beep()
{
    m_state->Beep();
}

void SystemSound::Finish()
{
    m_state->Finish();
}

} // namespace pastewren::native
