// The keeper's INCR transfers, driven by any sequence of readers' moves: starting, asking for
// pieces, windows going, stalls, new texts. Every reader gets its text in order and whole, the
// table and each client stay within their bounds, and the deadline is never past a transfer
// that is still there.
#include "fuzzcheck.h"
#include "keeper/transfers.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

using namespace pastewren::keeper;

namespace {

constexpr std::uint32_t kIdMask = 0x001FFFFF;

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t Take()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

Bytes Text(std::size_t size, char seed)
{
    std::string text(size, seed);
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(seed + i % 13);
    return std::make_shared<const TextBlock>(*TextBlock::Copy(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    TransferTable table(kIdMask);
    Bytes text = Text(1 + input.Take() * 7, 'a');
    std::int64_t now = 0;
    // Where each (window, property) stands in its text, as far as the readers know.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<Bytes, std::size_t>> read;

    while (input.size > 0) {
        const std::uint8_t move = input.Take();
        // A few clients, each with a few windows and properties.
        const std::uint32_t window = (std::uint32_t(input.Take() % 12) << 21) | (input.Take() % 40);
        const std::uint32_t property = 1 + input.Take() % 3;
        now += input.Take() * 40;
        switch (move % 6) {
        case 0:
        case 1: {
            const std::size_t before = table.Size();
            // A transfer makes room only in a full table or from its own client at its bound.
            if (const auto ended = table.Start(window, property, 5, text, 1 + move / 6, now))
                FUZZ_EXPECT(before == TransferTable::kMostTransfers ||
                            (*ended & ~kIdMask) == (window & ~kIdMask));
            read[{window, property}] = {text, 0};
            break;
        }
        case 2:
        case 3: {
            const auto piece = table.Next(window, property, now);
            const auto known = read.find({window, property});
            if (!piece) {
                if (known != read.end())
                    read.erase(known); // ended: stalled, gone, or made room
                break;
            }
            FUZZ_EXPECT(known != read.end());
            FUZZ_EXPECT(piece->type == 5);
            auto& [sent, at] = known->second;
            FUZZ_EXPECT(piece->bytes == sent->View().substr(at, piece->bytes.size()));
            FUZZ_EXPECT(!piece->bytes.empty() || at == sent->Size());
            at += piece->bytes.size();
            if (piece->bytes.empty())
                read.erase(known);
            break;
        }
        case 4:
            table.ForgetWindow(window);
            FUZZ_EXPECT(!table.Watches(window));
            break;
        case 5:
            if (move & 0x80) {
                table.Clear();
                FUZZ_EXPECT(table.Size() == 0);
                text = Text(1 + move, 'A');
            } else {
                table.Expire(now);
                if (const auto deadline = table.NextDeadline())
                    FUZZ_EXPECT(*deadline > now);
            }
            break;
        }
        FUZZ_EXPECT(table.Size() <= TransferTable::kMostTransfers);
        FUZZ_EXPECT(table.OfClient(window) <= TransferTable::kMostPerClient);
    }
    return 0;
}
