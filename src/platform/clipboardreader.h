#pragma once

#include "platform/platform.h"

#include <functional>
#include <memory>

namespace pastewren::native {

// Reads the clipboard's text for the window's thread without ever holding it up: on X11 the
// text lives in the program that copied it, which may be slow, stopped or hung. One file per
// system implements it.
class ClipboardReader {
public:
    ClipboardReader();
    ~ClipboardReader();
    ClipboardReader(const ClipboardReader&) = delete;
    ClipboardReader& operator=(const ClipboardReader&) = delete;

    // Calls `answer` on the asking thread, at once or later, never once the reader is gone.
    void Ask(std::function<void(const ClipboardAnswer&)> answer);

private:
    struct Reading;
    std::unique_ptr<Reading> m_reading;
};

} // namespace pastewren::native
