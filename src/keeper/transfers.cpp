/*
 * Keeps the INCR transfers in a flat vector, looked up by window and property. Start replaces any
 * transfer to the same place and may evict one through MakeRoomFor. Next hands out pieces by
 * moving a byte offset through the shared text, and drops the transfer after the empty piece.
 * Start and Next stamp lastAskedMs, which orders evictions and stalls. Expire and Clear return the
 * windows they end, so their caller can stop watching them.
 */
#include "keeper/transfers.h"

#include <algorithm>
#include <utility>

namespace pastewren::keeper {

bool TransferTable::Watches(std::uint32_t window) const
{
    return std::any_of(m_transfers.begin(), m_transfers.end(),
                       [&](const Transfer& transfer) { return transfer.window == window; });
}

std::size_t TransferTable::CountOf(std::uint32_t client) const
{
    return static_cast<std::size_t>(
        std::count_if(m_transfers.begin(), m_transfers.end(),
                      [&](const Transfer& transfer) { return Client(transfer.window) == client; }));
}

std::vector<TransferTable::Transfer>::iterator TransferTable::MakeRoomFor(std::uint32_t client)
{
    // The client at its own bound gives way itself; in a full table, any client that holds the
    // most.
    std::optional<std::uint32_t> only;
    // The new client's own count seeds the maximum, so in a full table its own transfers give way
    // if it holds the most.
    std::size_t most = CountOf(client);
    if (most >= kMostPerClient) {
        only = client;
    } else if (m_transfers.size() < kMostTransfers) {
        return m_transfers.end();
    } else {
        for (const Transfer& transfer : m_transfers)
            most = std::max(most, CountOf(Client(transfer.window)));
    }
    const auto givesWay = [&](const Transfer& transfer) {
        // For example, in a full table where client B holds 20 and no client more, B's least
        // recently asked transfer goes. If clients tie at the most, the stalest among all of
        // theirs goes.
        return only ? Client(transfer.window) == *only : CountOf(Client(transfer.window)) == most;
    };
    auto least = m_transfers.end();
    for (auto transfer = m_transfers.begin(); transfer != m_transfers.end(); ++transfer) {
        if (givesWay(*transfer) &&
            (least == m_transfers.end() || transfer->lastAskedMs < least->lastAskedMs))
            least = transfer;
    }
    return least;
}

std::optional<std::uint32_t> TransferTable::Start(std::uint32_t window, std::uint32_t property,
                                                  std::uint32_t type, Bytes data, std::size_t piece,
                                                  std::int64_t nowMs)
{
    // Erased first, so starting again on the same property does not count against either bound.
    std::erase_if(m_transfers, [&](const Transfer& transfer) {
        return transfer.window == window && transfer.property == property;
    });
    std::optional<std::uint32_t> ended;
    if (const auto room = MakeRoomFor(Client(window)); room != m_transfers.end()) {
        ended = room->window;
        m_transfers.erase(room);
    }
    m_transfers.push_back({window, property, type, std::move(data), 0, piece, nowMs});
    return ended;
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
    // sent never passes the text's size, so this cannot wrap. A 2.5 MiB text in 1 MiB pieces goes
    // 1, 1 and 0.5 MiB, then an empty piece.
    const std::size_t size = std::min(transfer->piece, transfer->data->Size() - transfer->sent);
    const Piece piece{transfer->type,
                      std::string_view(transfer->data->Data() + transfer->sent, size)};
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
        // For example, a transfer last asked at 1000 ms is kept at 5999 and ends at 6000.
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
    // The stalest transfer ends first, at its last ask plus kStallMs, the moment Expire takes it.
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
