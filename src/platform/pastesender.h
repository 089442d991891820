#pragma once

#include "platform/platform.h"
#include "rules/pastekeys.h"

#include <functional>
#include <memory>
#include <optional>

namespace pastewren::native {

// Sends the paste key to the window the user was typing in, as a user's own keys would arrive
// there.
class PasteSender {
public:
    PasteSender();
    ~PasteSender();
    PasteSender(const PasteSender&) = delete;
    PasteSender& operator=(const PasteSender&) = delete;

    // The window that has the keyboard focus now, where keys may be sent to it.
    static std::optional<PasteTarget> TypingWindow();

    // Waits, without holding up the window's thread, until the user has let go of every key (at
    // most kKeysUpWaitMs), then sends `key` once, if `target` still has the focus. `finished` is
    // called once it is sent or given up; a newer Send gives up the one still waiting.
    void Send(const PasteTarget& target, PasteKey key, std::function<void()> finished);

    static constexpr int kKeysUpWaitMs = 2000;

private:
    // Whether the key may go to the target now, as the system has it.
    enum class Moment {
        Wait,  // a key is still down, or the target has not the keyboard back yet
        Now,   // every key is up and the target has the keyboard
        Never, // the target is gone, or another window has the keyboard
    };
    // One file per system implements these two; the waiting is the same everywhere.
    static Moment MomentFor(const PasteTarget& target);
    static void SendKey(PasteKey key);

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace pastewren::native
