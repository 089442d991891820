#pragma once

// The one thing the strip and its clipboard keeper share: how they talk. On X11 a selection lives
// in the process that owns it, so the keeper, a small process of its own, owns the clipboard from
// the strip's first Copy until another program copies, also after the strip has ended.
//
// The strip starts the keeper under kClipboardKeeperName with one end of a stream socket on
// kClipboardKeeperDescriptor. Over it:
// - strip to keeper, once per Copy: the text's length in bytes (a KeeperTextLength, the machine's
//   own order), then the text in UTF-8;
// - keeper to strip, once per text: kKeeperOwns once it owns the clipboard with that text, or
//   kKeeperFailed when it could not take the clipboard.
// The strip closes its end when it ends; the keeper then offers the text to a clipboard manager
// and serves it until another program copies (a text the strip was still sending is dropped).
// The keeper closes its end when it ends (another program copied, the display went away), and
// when what comes over it breaks these rules (a length over kLongestKeeperText) or is a text it
// has no memory for: it then goes on serving the text it has. Either way the strip starts a new
// keeper for its next Copy.

#include <cstdint>

namespace pastewren::channel {

inline constexpr char kClipboardKeeperName[] = "pastewren-clipboard-keeper";
inline constexpr int kClipboardKeeperDescriptor = 3;
using KeeperTextLength = std::uint64_t;
// The INCR protocol announces a text's size in 32 bits: a longer text is not taken.
inline constexpr KeeperTextLength kLongestKeeperText = UINT32_MAX;
inline constexpr char kKeeperOwns = 'K';
inline constexpr char kKeeperFailed = 'F';

} // namespace pastewren::channel
