#pragma once

#include <memory>

namespace pastewren::native {

// The sound the system makes when an action is done, as each operating system has it. One file
// per system implements it.
class SystemSound {
public:
    SystemSound();
    ~SystemSound();
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    // Returns at once; the sound plays on its own.
    void Beep();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace pastewren::native
