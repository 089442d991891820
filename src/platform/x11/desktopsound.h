#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace pastewren::native {

// The desktop's own event sound (the sound theme's "bell"), played through libcanberra, so that
// the user's sound server, output device and event volume apply. Talking to the sound server
// can take tens of milliseconds, and as long as the server takes to answer, so it is done on a
// thread of its own and Beep only hands the request over.
class DesktopSound final {
public:
    // `fallback` is run instead of the sound, on the thread that made this object (through its
    // event loop), whenever the sound cannot be played: no sound server, no output, no theme.
    // `themeName` tells, at each beep, the sound theme the user chose; empty for the default.
    DesktopSound(std::function<void()> fallback, std::function<std::string()> themeName);
    ~DesktopSound();

    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void Beep();
    // Returns once every beep asked for has been handed to the sound server, or its fallback
    // run, or the time is up: for a program that ends right after its beep.
    void Finish(std::chrono::milliseconds most);

private:
    struct Player;
    std::function<std::string()> m_themeName;
    std::shared_ptr<Player> m_player;
    std::thread m_thread;
};

} // namespace pastewren::native
