#pragma once

// The keeper's bookkeeping, free of any X call: the texts it receives, the forms it serves them
// in, the list a MULTIPLE request names, and the incremental (INCR) transfers under way.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pastewren::keeper {

// A text in the form one target asks for, shared by every transfer that sends it.
using Bytes = std::shared_ptr<const std::string>;

// STRING is Latin-1. Characters beyond it become '?', one for each UTF-16 unit, which is what
// Qt's own clipboard gives readers that ask for STRING.
std::string ToLatin1(std::string_view utf8);

// Texts up to this size go in one property; larger ones in pieces of this size (INCR). Every
// reader takes a piece of this size (xsel, the most limited, reads up to 4,000,000 bytes), and
// pieces this large keep a reader's round trips few.
inline constexpr std::size_t kLargestPiece = 1 << 20;

// The piece size on a server that takes requests of at most largestRequest bytes: a
// ChangeProperty request carries 24 bytes besides its data.
std::size_t PieceSize(std::size_t largestRequest);

// Collects the texts the strip sends (length, then the bytes; see keeperchannel.h), reading
// straight into the text's own buffer.
class TextReceiver {
public:
    // Where the next bytes from the channel go; never empty.
    std::span<char> Space();
    // The bytes just read into Space(). False when the strip announced a text too long to keep.
    bool Received(std::size_t count);
    // The text, once every byte of it has arrived.
    std::optional<std::string> TakeText();
    // Whether a text has begun to arrive and not ended.
    bool Partial() const;

private:
    char m_header[8] = {};
    std::size_t m_headerRead = 0;
    std::string m_text;
    std::size_t m_textRead = 0;
    bool m_complete = false;
};

// The (target, property) pairs a MULTIPLE request names, read from its property (ICCCM 2.6.2):
// 32-bit values, in pairs. Nothing when the list breaks the rules (not 32-bit, an odd count, or
// longer than kMostMultipleValues): the reader then gets nothing at all.
inline constexpr std::size_t kMostMultipleValues = 2 * 1024;
std::optional<std::vector<std::uint32_t>>
MultiplePairs(std::uint8_t format, std::span<const std::uint32_t> values, std::uint32_t bytesAfter);

// The INCR transfers under way, one for each reader's window and property. A reader deletes the
// property to get the next piece; an empty piece ends the transfer. A transfer whose reader has
// not asked for its next piece for kStallMs ends, as does every transfer of a window that has gone.
class TransferTable {
public:
    static constexpr std::size_t kMostTransfers = 256;
    static constexpr std::int64_t kStallMs = 5000;

    struct Piece {
        std::uint32_t type;
        std::string_view bytes; // empty: the end of the transfer
    };

    bool Full() const { return m_transfers.size() >= kMostTransfers; }
    std::size_t Size() const { return m_transfers.size(); }
    // A window that has a transfer under way: its property changes must be watched.
    bool Watches(std::uint32_t window) const;

    // Starts a transfer, in place of any under way to the same window and property. The caller
    // checks Full() first.
    void Start(std::uint32_t window, std::uint32_t property, std::uint32_t type, Bytes data,
               std::size_t piece, std::int64_t nowMs);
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
    std::vector<Transfer> m_transfers;
};

} // namespace pastewren::keeper
