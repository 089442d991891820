#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace pastewren {

// A window the paste key may be sent to.
struct PasteTarget {
    quint64 window = 0;
    // Its class (on X11 the instance and the class of WM_CLASS; on Windows the class name alone),
    // which tells the key it pastes with.
    QString instanceName;
    QString className;
};

// Whether the pick the user makes from the keyboard is pasted too, and where: the window they
// were typing in when they asked (pastewren --pick --paste). Used once: a list or menu closed
// without a pick, a pick made with the mouse, or a text read too late pastes nothing.
class PasteAsked {
public:
    // The user asked for the list or menu, pasting or not. Asked again while it is still open
    // (`again`), the newest request says whether to paste, and the window stays the one first
    // asked; `typingWindow` is asked only where a window is needed.
    void Ask(bool paste, bool again,
             const std::function<std::optional<PasteTarget>()>& typingWindow);
    // Closed without a pick: nothing to paste.
    void Forget() { m_target.reset(); }
    // What is chosen now is copied only (a click, the mouse).
    void CopyOnly() { m_whenRead.reset(); }
    // The pick is made: its text, once read in time, is pasted.
    void Picked();
    // The pick's text has been read: where to paste it, once.
    std::optional<PasteTarget> TakeWhenRead();

private:
    std::optional<PasteTarget> m_target;
    std::optional<PasteTarget> m_whenRead;
    QDeadlineTimer m_by;
};

} // namespace pastewren
