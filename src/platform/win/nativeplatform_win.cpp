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

void EditDocument(QWidget* owner, const QString& path, std::function<void()> failed)
{
    HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const QString file = QDir::toNativeSeparators(path);
    const auto started = [window](const wchar_t* verb, const QString& target,
                                  const QString& parameters) {
        const HINSTANCE result = ShellExecuteW(
            window, verb, reinterpret_cast<LPCWSTR>(target.utf16()),
            parameters.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(parameters.utf16()), nullptr,
            SW_SHOWNORMAL);
        // Values above 32 say the program was started; the others are errors.
        return reinterpret_cast<INT_PTR>(result) > 32;
    };
    // The program registered to edit text files, else the one that opens them, else Notepad,
    // which every Windows has. Notepad takes the file's path as its whole command line, which a
    // path never breaks out of: a Windows path holds no quotes.
    if (started(L"edit", file, QString()) || started(L"open", file, QString()) ||
        started(L"open", QStringLiteral("notepad.exe"), QStringLiteral("\"%1\"").arg(file)))
        return;
    QMetaObject::invokeMethod(qApp, std::move(failed), Qt::QueuedConnection);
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

QString ClipboardText()
{
    // Another program may hold the clipboard open for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 10 && !(open = OpenClipboard(nullptr)); ++attempt)
        Sleep(10);
    QString text;
    if (!open)
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Up to its end, or its first zero, within what the block holds.
            const SIZE_T most = GlobalSize(data) / sizeof(wchar_t);
            SIZE_T length = 0;
            while (length < most && wide[length] != 0)
                ++length;
            text = QString::fromWCharArray(wide, qsizetype(length));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SystemSound::Finish()
{
    m_state->Finish();
}

} // namespace pastewren::native
