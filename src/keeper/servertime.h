#pragma once

// The X server's clock: milliseconds in 32 bits, which wrap every 49.7 days. Two of its times
// are told apart as the X server itself tells them: the later is the one less than half a wrap
// ahead.

#include <cstdint>

namespace pastewren::keeper {

// Half a wrap of the server's clock, in milliseconds.
inline constexpr std::int64_t kHalfServerWrapMs = std::int64_t(1) << 31;

// Whether `time`, a server time that has just come in, is not before `since`, a server time
// the keeper noted `sinceAgoMs` ago by its own clock. A `since` older than half a wrap lies
// before every time that comes in now, whatever its 32 bits say.
bool NotBefore(std::uint32_t time, std::uint32_t since, std::int64_t sinceAgoMs);

} // namespace pastewren::keeper
