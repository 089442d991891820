// macOS: a list opened at the user's key is left to Qt, as one opened by a click is (not
// measured: no Mac was at hand).
#include "platform/keyboardpick.h"

namespace pastewren::native {

class KeyboardPick::State {};

KeyboardPick::KeyboardPick() = default;

KeyboardPick::~KeyboardPick() = default;

void KeyboardPick::Begin(QWidget*) {}

void KeyboardPick::End() {}

} // namespace pastewren::native
