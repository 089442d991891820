// Windows: a window that was never activated leaves its list deaf to the keyboard (seen under
// Wine), so the strip is activated for the list opened at the user's key, and the window the
// user was typing in is activated again once the list has closed. The program started by the
// user's key holds the right to the foreground and hands it to the strip before it sends its
// request (AllowSetForegroundWindow, pickclient_win.cpp).
#include "platform/keyboardpick.h"

#include <QTimer>
#include <QWidget>

#include <windows.h>

namespace pastewren::native {

class KeyboardPick::State {
public:
    void Begin(QWidget* list)
    {
        const QWidget* popup = list->window();
        const QWidget* strip = popup->parentWidget() ? popup->parentWidget()->window() : popup;
        const auto stripWindow = reinterpret_cast<HWND>(strip->winId());
        const HWND foreground = GetForegroundWindow();
        if (foreground == stripWindow)
            return; // already active: asked again while open, or clicked before
        m_previous = foreground;
        SetForegroundWindow(stripWindow);
    }

    void End()
    {
        const HWND previous = m_previous;
        m_previous = nullptr;
        // Once the list has gone, so that nothing its closing does comes after it.
        QTimer::singleShot(0, [previous] {
            if (previous && IsWindow(previous))
                SetForegroundWindow(previous);
        });
    }

private:
    HWND m_previous = nullptr;
};

KeyboardPick::KeyboardPick() : m_state(std::make_unique<State>()) {}

KeyboardPick::~KeyboardPick() = default;

void KeyboardPick::Begin(QWidget* list)
{
    m_state->Begin(list);
}

void KeyboardPick::End()
{
    m_state->End();
}

} // namespace pastewren::native
