/*
 * Reads and answers MULTIPLE requests. MultiplePairs checks a property's values and copies them.
 * ConvertPairs walks the pairs and marks refused ones in place, so the same list can be written
 * back. MultipleBudget caps the bytes one request may send.
 */
#include "keeper/multiple.h"

namespace pastewren::keeper {

std::optional<std::vector<std::uint32_t>>
MultiplePairs(std::uint8_t format, std::span<const std::uint32_t> values, std::uint32_t bytesAfter)
{
    // A nonzero bytesAfter means the property held more than was read, so a cut-short list is
    // refused.
    if (format != 32 || bytesAfter != 0 || values.size() % 2 != 0 ||
        values.size() > kMostMultipleValues)
        return std::nullopt;
    return std::vector<std::uint32_t>(values.begin(), values.end());
}

bool ConvertPairs(std::vector<std::uint32_t>& pairs, std::uint32_t requestProperty,
                  std::uint32_t multiple, const PairConverter& convert)
{
    bool refused = false;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::uint32_t target = pairs[i];
        const std::uint32_t into = pairs[i + 1];
        // A zero property, the request's own property or a nested MULTIPLE is refused before
        // convert is called, so convert never sees them.
        if (into == 0 || into == requestProperty || target == multiple || !convert(target, into)) {
            pairs[i + 1] = 0; // None
            refused = true;
        }
    }
    return refused;
}

bool MultipleBudget::Spend(std::size_t bytes)
{
    if (bytes > m_left)
        return false;
    m_left -= bytes;
    return true;
}

} // namespace pastewren::keeper
