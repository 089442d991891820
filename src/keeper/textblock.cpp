/*
 * Owns a malloc'd block with a size and a capacity. Reserve grows it with realloc. Callers write
 * into Room() after the bytes and count them with Grow. Fit shrinks the block to its bytes. A move
 * hands the block over and leaves the source empty.
 */
#include "keeper/textblock.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace pastewren::keeper {

TextBlock::TextBlock(TextBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{
}

TextBlock& TextBlock::operator=(TextBlock&& other) noexcept
{
    // Self-move is skipped: freeing first would drop the very block being taken.
    if (this != &other) {
        std::free(m_data);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

TextBlock::~TextBlock()
{
    std::free(m_data);
}

std::optional<TextBlock> TextBlock::Copy(std::string_view bytes)
{
    TextBlock block;
    if (!block.Reserve(bytes.size()))
        return std::nullopt;
    if (!bytes.empty())
        std::memcpy(block.m_data, bytes.data(), bytes.size());
    block.m_size = bytes.size();
    return block;
}

bool TextBlock::Reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return true;
    // realloc, not new[]: a mapped block grows where it is.
    void* grown = std::realloc(m_data, capacity);
    if (!grown)
        return false;
    m_data = static_cast<char*>(grown);
    m_capacity = capacity;
    return true;
}

void TextBlock::Fit()
{
    if (m_size == m_capacity)
        return;
    // An empty text frees its block outright, as realloc to size zero is implementation-defined.
    if (m_size == 0) {
        std::free(m_data);
        m_data = nullptr;
        m_capacity = 0;
        return;
    }
    // If shrinking fails, the block stays as it was: larger, but still holding the text.
    if (void* fitted = std::realloc(m_data, m_size)) {
        m_data = static_cast<char*>(fitted);
        m_capacity = m_size;
    }
}

} // namespace pastewren::keeper
