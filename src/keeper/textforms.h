#pragma once

// The forms the keeper serves a text in, and the size of the pieces it sends a large one in.

#include "keeper/textblock.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace pastewren::keeper {

// STRING is Latin-1. Characters beyond it become '?', one for each UTF-16 unit, which is what
// Qt's own clipboard gives readers that ask for STRING. Nothing when there is no memory for it.
std::optional<TextBlock> ToLatin1(std::string_view utf8);

// Texts up to this size go in one property; larger ones in pieces of this size (INCR). Every
// reader takes a piece of this size (xsel, the most limited, reads up to 4,000,000 bytes), and
// pieces this large keep a reader's round trips few.
inline constexpr std::size_t kLargestPiece = 1 << 20;

// The piece size on a server that takes requests of at most largestRequest bytes: a
// ChangeProperty request carries 24 bytes besides its data.
std::size_t PieceSize(std::size_t largestRequest);

} // namespace pastewren::keeper
