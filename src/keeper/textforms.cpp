/*
 * Turns UTF-8 into Latin-1 for STRING, and picks the INCR piece size from the server's largest
 * request.
 */
#include "keeper/textforms.h"

#include <algorithm>

namespace pastewren::keeper {

std::optional<TextBlock> ToLatin1(std::string_view utf8)
{
    TextBlock latin1;
    if (!latin1.Reserve(utf8.size())) // never longer than the UTF-8
        return std::nullopt;
    char* const start = latin1.Room().data();
    char* out = start;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length. For example, é (C3 A9) takes 2 bytes and yields
        // 0xE9, and a 4-byte sequence is two UTF-16 units, so it yields two '?'. A stray
        // continuation byte counts as length 1 and becomes '?'.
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
    latin1.Grow(static_cast<std::size_t>(out - start));
    latin1.Fit();
    return latin1;
}

std::size_t PieceSize(std::size_t largestRequest)
{
    constexpr std::size_t header = 24;
    // With a 262140-byte request limit, pieces are 262116 bytes; any limit of 48 or less gives 24.
    return std::min(kLargestPiece, largestRequest > 2 * header ? largestRequest - header : header);
}

} // namespace pastewren::keeper
