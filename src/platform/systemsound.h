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
    // For a program that ends right after its beep: returns once the beep is under way (or
    // after a second at most), so that ending does not swallow it.
    void Finish();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace pastewren::native
