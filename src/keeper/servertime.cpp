#include "keeper/servertime.h"

namespace pastewren::keeper {

bool NotBefore(std::uint32_t time, std::uint32_t since, std::int64_t sinceAgoMs)
{
    if (sinceAgoMs >= kHalfServerWrapMs)
        return true;
    // The difference, wrapped, read as signed: negative when time lies up to half a wrap back.
    return static_cast<std::int32_t>(time - since) >= 0;
}

} // namespace pastewren::keeper
