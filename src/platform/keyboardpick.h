#pragma once

#include <memory>

class QWidget;

namespace pastewren::native {

// Makes the keys reach a list or menu opened at the user's key (pastewren --pick) while the
// program the user types in keeps the keyboard focus, or gets it back as soon as the list has
// closed. One file per system implements it.
class KeyboardPick {
public:
    KeyboardPick();
    ~KeyboardPick();
    KeyboardPick(const KeyboardPick&) = delete;
    KeyboardPick& operator=(const KeyboardPick&) = delete;

    // The list is about to be shown.
    void Begin(QWidget* list);
    // The list has closed.
    void End();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace pastewren::native
