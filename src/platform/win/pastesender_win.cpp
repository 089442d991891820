// Windows: the paste key is sent with SendInput to the window in the foreground when the user's
// key was pressed, once it has the foreground back after the list (keyboardpick_win.cpp) and
// every key is up. Windows' console pastes with Shift+Insert; other programs with Ctrl+V. A
// window of a program that runs elevated, above the strip's rights, takes no keys from it
// (Windows' UIPI): the text then stays on the clipboard.
//
// Qt offers the copied text on the clipboard as a promise that this process keeps when asked
// (OLE's delayed rendering). The program that pastes asks once the key reaches it, and by then
// `--copy NAME --paste` may be ending: asked while it hands the text over on its way out, the
// clipboard is held by both and ends up empty. So the text is put on the clipboard itself before
// the key goes.
#include "platform/pastesender.h"

#include <ole2.h>
#include <windows.h>

#include <utility>
#include <vector>

namespace pastewren::native {

namespace {

bool AnyKeyDown()
{
    // Every virtual key but the mouse's buttons (1, 2, 4, 5, 6) and those no keyboard sends.
    for (int key = 0x08; key <= 0xfe; ++key) {
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    }
    return false;
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (key == VK_INSERT ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void SendKeys(PasteKey key)
{
    std::vector<WORD> keys;
    switch (key) {
    case PasteKey::ControlV:
        keys = {VK_CONTROL, WORD('V')};
        break;
    case PasteKey::ControlShiftV:
        keys = {VK_CONTROL, VK_SHIFT, WORD('V')};
        break;
    case PasteKey::ShiftInsert:
        keys = {VK_SHIFT, VK_INSERT};
        break;
    }
    std::vector<INPUT> inputs;
    for (const WORD one : keys)
        inputs.push_back(KeyInput(one, false));
    for (auto one = keys.rbegin(); one != keys.rend(); ++one)
        inputs.push_back(KeyInput(*one, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

std::optional<PasteTarget> PasteSender::TypingWindow()
{
    const HWND window = GetForegroundWindow();
    if (!window)
        return std::nullopt;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId())
        return std::nullopt; // the strip's own
    // The desktop and the taskbar take no paste.
    if (window == GetShellWindow() || window == GetDesktopWindow())
        return std::nullopt;
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    PasteTarget target;
    target.window = static_cast<quint64>(reinterpret_cast<quintptr>(window));
    target.className = QString::fromWCharArray(name, length > 0 ? length : 0);
    return target;
}

PasteSender::Moment PasteSender::MomentFor(const PasteTarget& target)
{
    const auto window = reinterpret_cast<HWND>(static_cast<quintptr>(target.window));
    if (!IsWindow(window))
        return Moment::Never;
    // The window gets the foreground back once the list has gone: the paste waits for that and
    // for the keys to be let go of.
    return AnyKeyDown() || GetForegroundWindow() != window ? Moment::Wait : Moment::Now;
}

void PasteSender::SendKey(PasteKey key)
{
    OleFlushClipboard();
    SendKeys(key);
}

} // namespace pastewren::native
