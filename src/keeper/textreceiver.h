#pragma once

// Collects the texts the strip sends over the channel (a length, then the bytes; see
// keeperchannel.h), reading straight into the text's own block. The block grows with
// the bytes that have come, never ahead to the length announced: a length says nothing about
// the bytes that will follow it.

#include "keeper/textblock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pastewren::keeper {

class TextReceiver {
public:
    // The block's first room, and the least it grows by.
    static constexpr std::size_t kFirstRoom = 64 * 1024;

    // Where the next bytes from the channel go. Empty when there is no memory for more of the
    // text: the keeper cannot take it.
    std::span<char> Space();
    // The bytes just read into Space(). False when the message breaks the rules (a text
    // announced longer than any the keeper takes): nothing after it can be read as a message.
    bool Received(std::size_t count);
    // The text, once every byte of it has arrived; asked after every Received().
    std::optional<TextBlock> TakeText();
    // Whether a text has begun to arrive and not ended.
    bool Partial() const { return m_headerRead > 0 && !m_complete; }
    // The memory held for a text that is still arriving.
    std::size_t Held() const { return m_text.Capacity(); }
    // Forgets a text that will not be finished, and frees it.
    void Drop();

private:
    char m_header[8] = {};
    std::size_t m_headerRead = 0;
    std::uint64_t m_length = 0;
    TextBlock m_text;
    bool m_complete = false;
};

} // namespace pastewren::keeper
