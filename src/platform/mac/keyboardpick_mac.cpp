// macOS: a list opened at the user's key is left to Qt, as one opened by a click is (not
// measured: no Mac was at hand).
#include "platform/keyboardpick.h"

namespace pastewren::native {

namespace {

class QtKeyboardPick final : public KeyboardPick {
public:
    void Begin(QWidget*) override {}
    void End() override {}
};

} // namespace

std::unique_ptr<KeyboardPick> MakeKeyboardPick()
{
    return std::make_unique<QtKeyboardPick>();
}

} // namespace pastewren::native
