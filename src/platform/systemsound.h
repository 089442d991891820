#pragma once

namespace pastewren::native {

// The sound the system makes when an action is done, as each operating system has it.
class SystemSound {
public:
    virtual ~SystemSound() = default;

    // Returns at once; the sound plays on its own.
    virtual void Beep() = 0;
};

} // namespace pastewren::native
