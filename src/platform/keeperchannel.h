#pragma once

// How an ending strip and the keeper it starts find each other: the keeper is the program
// started under this name, and reads the text from this inherited descriptor, as the text's
// length in bytes (8 bytes, the machine's own order) followed by the text in UTF-8. A text that
// arrives short is not kept: the keeper never serves half of what was copied.

#include <cstdint>

namespace pastewren::native {

inline constexpr char kClipboardKeeperName[] = "pastewren-clipboard-keeper";
inline constexpr int kClipboardKeeperDescriptor = 3;
using KeeperTextLength = std::uint64_t;

} // namespace pastewren::native
