#pragma once

#include <memory>

class QWidget;

namespace pastewren::native {

// Makes the keys reach a list or menu opened at the user's key (pastewren --pick) while the
// program the user types in keeps the keyboard focus, or gets it back as soon as the list has
// closed. One file per system implements it.
class KeyboardPick {
public:
    virtual ~KeyboardPick() = default;
    // The list is about to be shown.
    virtual void Begin(QWidget* list) = 0;
    // The list has closed.
    virtual void End() = 0;
};

std::unique_ptr<KeyboardPick> MakeKeyboardPick();

} // namespace pastewren::native
