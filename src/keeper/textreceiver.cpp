/*
 * Fills the 8-byte length header first, then grows the text's block as bytes arrive. Space and
 * Received are called in turns, and TakeText hands over a finished text and resets for the next
 * one.
 */
#include "keeper/textreceiver.h"

#include "keeper/keeperchannel.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pastewren::keeper {

std::span<char> TextReceiver::Space()
{
    if (m_headerRead < sizeof m_header)
        return {m_header + m_headerRead, sizeof m_header - m_headerRead};
    if (m_text.Room().empty()) {
        // Twice what has come, so that a large text is grown a few times only; never past what
        // was announced, so that the text needs no trimming.
        const std::size_t wanted = std::max(kFirstRoom, 2 * m_text.Capacity());
        // For a 200 KiB text, room goes 64 KiB, then 128 KiB, then stops at the announced 200 KiB.
        if (!m_text.Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(m_length, wanted))))
            return {};
    }
    return m_text.Room();
}

bool TextReceiver::Received(std::size_t count)
{
    if (m_headerRead < sizeof m_header) {
        m_headerRead += count;
        if (m_headerRead < sizeof m_header)
            return true;
        channel::KeeperTextLength length = 0;
        static_assert(sizeof length == sizeof m_header);
        std::memcpy(&length, m_header, sizeof length);
        if (length > channel::kLongestKeeperText)
            return false;
        m_length = length;
    } else {
        m_text.Grow(count);
    }
    // A zero-length text is complete as soon as its header has been read.
    if (m_text.Size() == m_length)
        m_complete = true;
    return true;
}

std::optional<TextBlock> TextReceiver::TakeText()
{
    if (!m_complete)
        return std::nullopt;
    m_complete = false;
    m_headerRead = 0;
    m_length = 0;
    // The exchange leaves an empty block behind, so the next text starts with no memory held.
    return std::exchange(m_text, TextBlock());
}

void TextReceiver::Drop()
{
    m_headerRead = 0;
    m_length = 0;
    m_complete = false;
    m_text = TextBlock();
}

} // namespace pastewren::keeper
