#pragma once

// The bytes of a text in one block of memory of their own. A large block is a mapping of its own
// (the keeper sets malloc's mapping threshold), which the system grows in place, without copying
// it, so a text that arrives piece by piece never needs twice its size.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace pastewren::keeper {

class TextBlock {
public:
    TextBlock() = default;
    TextBlock(TextBlock&& other) noexcept;
    TextBlock& operator=(TextBlock&& other) noexcept;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    // A block holding a copy of these bytes; nothing when there is no memory for them.
    static std::optional<TextBlock> Copy(std::string_view bytes);

    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    std::string_view View() const { return {m_data, m_size}; }
    std::size_t Capacity() const { return m_capacity; }

    // Room for this many bytes in all; false, the block as it was, when there is no memory.
    bool Reserve(std::size_t capacity);
    // The room after the bytes, and taking bytes written there into the text.
    std::span<char> Room() { return {m_data + m_size, m_capacity - m_size}; }
    void Grow(std::size_t count) { m_size += count; }
    // Gives back the room after the bytes.
    void Fit();

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// A text in the form one target asks for, shared by every transfer that sends it.
using Bytes = std::shared_ptr<const TextBlock>;

} // namespace pastewren::keeper
