#pragma once

// MULTIPLE (ICCCM 2.6.2): one request that names a list of (target, property) pairs, each
// converted in turn.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pastewren::keeper {

// The pairs a MULTIPLE request names, read from its property: 32-bit values, in pairs. Nothing
// when the list breaks the rules (not 32-bit, an odd count, or longer than kMostMultipleValues):
// the reader then gets nothing at all.
inline constexpr std::size_t kMostMultipleValues = 2 * 1024;
std::optional<std::vector<std::uint32_t>>
MultiplePairs(std::uint8_t format, std::span<const std::uint32_t> values, std::uint32_t bytesAfter);

// Converts each pair of a MULTIPLE list in turn with `convert` (target, property). A pair that
// names no property, the request's own property or MULTIPLE again, or that `convert` refuses, has
// its property replaced by None, as ICCCM asks. Returns whether any pair was refused.
using PairConverter = std::function<bool(std::uint32_t target, std::uint32_t property)>;
bool ConvertPairs(std::vector<std::uint32_t>& pairs, std::uint32_t requestProperty,
                  std::uint32_t multiple, const PairConverter& convert);

// What one MULTIPLE request may have the keeper send: a reader that wants the text in every
// form it is offered in (UTF8_STRING, text/plain, STRING, TEXT) gets it, a list that names the
// same forms a thousand times cannot make the keeper write the text a thousand times into the
// X server. A pair past the budget is refused like a target nobody offers.
class MultipleBudget {
public:
    // How many times the text, and how much more for the small targets (TARGETS, TIMESTAMP) and
    // a short text.
    static constexpr std::size_t kTexts = 4;
    static constexpr std::size_t kAllowance = 64 * 1024;

    explicit MultipleBudget(std::size_t textSize) : m_left(kTexts * textSize + kAllowance) {}

    // Whether a form of this size may still be sent; it is then counted.
    bool Spend(std::size_t bytes);

private:
    std::size_t m_left;
};

} // namespace pastewren::keeper
