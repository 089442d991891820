// MULTIPLE requests as the keeper reads them from a reader's property: any list is taken whole
// or refused whole, every pair converted or marked None, nothing converted into a property it
// must not write, and no request gets more of the text than its budget.
#include "fuzzcheck.h"
#include "keeper/multiple.h"

#include <cstring>
#include <vector>

using namespace pastewren::keeper;

namespace {

constexpr std::uint32_t kRequestProperty = 7;
constexpr std::uint32_t kMultiple = 9;

// The input, read in order; zeros once it runs out.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    template <typename T>
    T Take()
    {
        T value{};
        const std::size_t count = std::min(sizeof value, size);
        if (count > 0)
            std::memcpy(&value, data, count);
        data += count;
        size -= count;
        return value;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    const auto format = input.Take<std::uint8_t>();
    // Mostly a list the keeper reads whole, sometimes one with more behind it.
    const auto bytesAfter = input.Take<std::uint8_t>() < 16 ? input.Take<std::uint32_t>() : 0u;
    const std::size_t textSize = input.Take<std::uint32_t>() % (16u << 20);
    std::vector<std::uint32_t> values(input.size / 4);
    if (!values.empty())
        std::memcpy(values.data(), input.data, values.size() * 4);

    std::optional<std::vector<std::uint32_t>> pairs = MultiplePairs(format, values, bytesAfter);
    const bool valid = format == 32 && bytesAfter == 0 && values.size() % 2 == 0 &&
                       values.size() <= kMostMultipleValues;
    FUZZ_EXPECT(pairs.has_value() == valid);
    if (!pairs)
        return 0;
    FUZZ_EXPECT(*pairs == values);

    // Targets name their form's size by their value: the text itself, or a small target.
    MultipleBudget budget(textSize);
    std::size_t spent = 0;
    std::vector<std::uint32_t> written;
    const bool refused = ConvertPairs(*pairs, kRequestProperty, kMultiple,
                                      [&](std::uint32_t target, std::uint32_t into) {
                                          const std::size_t form = target % 4 == 0 ? 28 : textSize;
                                          if (target % 5 == 0 || !budget.Spend(form))
                                              return false;
                                          spent += form;
                                          written.push_back(into);
                                          return true;
                                      });
    FUZZ_EXPECT(spent <= MultipleBudget::kTexts * textSize + MultipleBudget::kAllowance);
    FUZZ_EXPECT(pairs->size() == values.size());
    std::size_t converted = 0;
    bool changed = false;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        FUZZ_EXPECT((*pairs)[i] == values[i]);
        if ((*pairs)[i + 1] != 0) {
            FUZZ_EXPECT((*pairs)[i + 1] == values[i + 1]);
            FUZZ_EXPECT(values[i + 1] != kRequestProperty && values[i] != kMultiple);
            ++converted;
        } else {
            changed = true;
        }
    }
    FUZZ_EXPECT(refused == changed);
    FUZZ_EXPECT(converted == written.size());
    for (const std::uint32_t into : written)
        FUZZ_EXPECT(into != 0 && into != kRequestProperty);
    return 0;
}
