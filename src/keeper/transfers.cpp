#include "keeper/transfers.h"

#include "shared/keeperchannel.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pastewren::keeper {

std::string ToLatin1(std::string_view utf8)
{
    std::string latin1(utf8.size(), '\0'); // never longer than the UTF-8
    char* out = latin1.data();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 1) {
            *out++ = lead < 0x80 ? static_cast<char>(lead) : '?';
        } else if (length == 2 && i + 1 < utf8.size()) {
            const unsigned code =
                (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            *out++ = code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            *out++ = '?';
            if (length == 4 && i + 1 < utf8.size())
                *out++ = '?';
        }
        i += length;
    }
    latin1.resize(static_cast<std::size_t>(out - latin1.data()));
    return latin1;
}

std::size_t PieceSize(std::size_t largestRequest)
{
    constexpr std::size_t header = 24;
    return std::min(kLargestPiece, largestRequest > 2 * header ? largestRequest - header : header);
}

std::span<char> TextReceiver::Space()
{
    if (m_headerRead < sizeof m_header)
        return {m_header + m_headerRead, sizeof m_header - m_headerRead};
    return {m_text.data() + m_textRead, m_text.size() - m_textRead};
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
        m_text.assign(static_cast<std::size_t>(length), '\0');
        m_textRead = 0;
    } else {
        m_textRead += count;
    }
    if (m_textRead == m_text.size()) {
        m_complete = true;
        m_headerRead = 0;
    }
    return true;
}

std::optional<std::string> TextReceiver::TakeText()
{
    if (!m_complete)
        return std::nullopt;
    m_complete = false;
    m_textRead = 0;
    return std::exchange(m_text, std::string());
}

bool TextReceiver::Partial() const
{
    return m_headerRead > 0;
}

std::optional<std::vector<std::uint32_t>>
MultiplePairs(std::uint8_t format, std::span<const std::uint32_t> values, std::uint32_t bytesAfter)
{
    if (format != 32 || bytesAfter != 0 || values.size() % 2 != 0 ||
        values.size() > kMostMultipleValues)
        return std::nullopt;
    return std::vector<std::uint32_t>(values.begin(), values.end());
}

bool TransferTable::Watches(std::uint32_t window) const
{
    return std::any_of(m_transfers.begin(), m_transfers.end(),
                       [&](const Transfer& transfer) { return transfer.window == window; });
}

void TransferTable::Start(std::uint32_t window, std::uint32_t property, std::uint32_t type,
                          Bytes data, std::size_t piece, std::int64_t nowMs)
{
    std::erase_if(m_transfers, [&](const Transfer& transfer) {
        return transfer.window == window && transfer.property == property;
    });
    m_transfers.push_back({window, property, type, std::move(data), 0, piece, nowMs});
}

std::optional<TransferTable::Piece> TransferTable::Next(std::uint32_t window,
                                                        std::uint32_t property, std::int64_t nowMs)
{
    const auto transfer =
        std::find_if(m_transfers.begin(), m_transfers.end(), [&](const Transfer& candidate) {
            return candidate.window == window && candidate.property == property;
        });
    if (transfer == m_transfers.end())
        return std::nullopt;
    const std::size_t size = std::min(transfer->piece, transfer->data->size() - transfer->sent);
    const Piece piece{transfer->type,
                      std::string_view(transfer->data->data() + transfer->sent, size)};
    transfer->sent += size;
    transfer->lastAskedMs = nowMs;
    if (size == 0)
        m_transfers.erase(transfer); // the text itself lives on in whoever else holds it
    return piece;
}

void TransferTable::ForgetWindow(std::uint32_t window)
{
    std::erase_if(m_transfers, [&](const Transfer& transfer) { return transfer.window == window; });
}

std::vector<std::uint32_t> TransferTable::Expire(std::int64_t nowMs)
{
    std::vector<std::uint32_t> windows;
    std::erase_if(m_transfers, [&](const Transfer& transfer) {
        if (nowMs - transfer.lastAskedMs < kStallMs)
            return false;
        windows.push_back(transfer.window);
        return true;
    });
    return windows;
}

std::optional<std::int64_t> TransferTable::NextDeadline() const
{
    if (m_transfers.empty())
        return std::nullopt;
    const auto oldest = std::min_element(
        m_transfers.begin(), m_transfers.end(),
        [](const Transfer& a, const Transfer& b) { return a.lastAskedMs < b.lastAskedMs; });
    return oldest->lastAskedMs + kStallMs;
}

std::vector<std::uint32_t> TransferTable::Clear()
{
    std::vector<std::uint32_t> windows;
    for (const Transfer& transfer : m_transfers)
        windows.push_back(transfer.window);
    m_transfers.clear();
    return windows;
}

} // namespace pastewren::keeper
