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

#include <QElapsedTimer>
#include <QTimer>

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

struct PasteSender::State {
    State()
    {
        poll.setInterval(kPollMs);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { Poll(); });
    }

    void Poll()
    {
        const auto window = reinterpret_cast<HWND>(static_cast<quintptr>(target.window));
        // The window gets the foreground back once the list has gone: the paste waits for that
        // and for the keys to be let go of, never longer than a shortcut is held.
        if (!IsWindow(window) || since.hasExpired(kKeysUpWaitMs)) {
            Finish();
            return;
        }
        if (AnyKeyDown() || GetForegroundWindow() != window)
            return;
        OleFlushClipboard();
        SendKeys(key);
        Finish();
    }

    void Finish()
    {
        poll.stop();
        if (const std::function<void()> done = std::exchange(finished, {}))
            done();
    }

    static constexpr int kPollMs = 10;

    QTimer poll;
    QElapsedTimer since;
    PasteTarget target;
    PasteKey key = PasteKey::ControlV;
    std::function<void()> finished;
};

PasteSender::PasteSender() : m_state(std::make_unique<State>()) {}

PasteSender::~PasteSender() = default;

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

void PasteSender::Send(const PasteTarget& target, PasteKey key, std::function<void()> finished)
{
    m_state->Finish();
    m_state->target = target;
    m_state->key = key;
    m_state->finished = std::move(finished);
    m_state->since.start();
    m_state->poll.start();
}

} // namespace pastewren::native
