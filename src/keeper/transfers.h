#pragma once

// The incremental (INCR) transfers under way, free of any X call: one for each reader's window
// and property. A reader deletes the property to get the next piece; an empty piece ends the
// transfer.

#include "keeper/textblock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pastewren::keeper {

// A transfer ends when its reader has not asked for its next piece for kStallMs, when its
// window goes, or when a new text is copied. The table is bounded, and a reader that never
// reads cannot keep a new one out: a new transfer that finds the table full, or its client
// at its own bound, takes the place of the transfer asked least recently of the client that
// holds the most (its own, at its bound).
class TransferTable {
public:
    static constexpr std::size_t kMostTransfers = 256;
    static constexpr std::size_t kMostPerClient = 32;
    static constexpr std::int64_t kStallMs = 5000;

    struct Piece {
        std::uint32_t type;
        std::string_view bytes; // empty: the end of the transfer
    };

    // A window's id names its client in the bits outside the server's resource id mask.
    explicit TransferTable(std::uint32_t resourceIdMask) : m_clientBits(~resourceIdMask) {}

    std::size_t Size() const { return m_transfers.size(); }
    // The transfers of the client whose window this is.
    std::size_t OfClient(std::uint32_t window) const { return CountOf(Client(window)); }
    // A window that has a transfer under way: its property changes must be watched.
    bool Watches(std::uint32_t window) const;

    // Starts a transfer, in place of any under way to the same window and property. Returns the
    // window of a transfer that had to end to make room.
    std::optional<std::uint32_t> Start(std::uint32_t window, std::uint32_t property,
                                       std::uint32_t type, Bytes data, std::size_t piece,
                                       std::int64_t nowMs);
    // The next piece for a reader that has deleted its property; nothing when no transfer goes
    // there. The last (empty) piece ends the transfer.
    std::optional<Piece> Next(std::uint32_t window, std::uint32_t property, std::int64_t nowMs);

    void ForgetWindow(std::uint32_t window);
    // Ends the transfers that stalled; returns their windows.
    std::vector<std::uint32_t> Expire(std::int64_t nowMs);
    // When the next stalled transfer is to end; nothing when there are none.
    std::optional<std::int64_t> NextDeadline() const;
    // Every window that had a transfer; the table is then empty.
    std::vector<std::uint32_t> Clear();

private:
    struct Transfer {
        std::uint32_t window;
        std::uint32_t property;
        std::uint32_t type;
        Bytes data;
        std::size_t sent;
        std::size_t piece;
        std::int64_t lastAskedMs;
    };

    std::uint32_t Client(std::uint32_t window) const { return window & m_clientBits; }
    std::size_t CountOf(std::uint32_t client) const;
    // The transfer that makes room for one more of this client, if one must.
    std::vector<Transfer>::iterator MakeRoomFor(std::uint32_t client);

    std::uint32_t m_clientBits;
    std::vector<Transfer> m_transfers;
};

} // namespace pastewren::keeper
