// The check of the strip's module before the program loads it, on any bytes as the module's
// file. It reads only within the file, and what it trusts holds together: an ELF module for the
// computer asked for, whose stamp is where it says and as long as its headers account for, so
// that one byte less is a module cut short and anything after it changes nothing. The computer
// asked for is the one the bytes claim, so that every class and byte order is read in depth.
#include "fuzzcheck.h"
#include "launcher/modulecheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

using namespace pastewren::modulecheck;

namespace {

constexpr std::uint8_t kMagic[] = {0x7f, 'E', 'L', 'F'};
constexpr std::string_view kStamp = "pastewren fuzz 0123456789abcdef";

Result CheckFirst(const std::uint8_t* data, std::uint64_t size, const Computer& computer)
{
    const ReadAt read = [&](std::uint64_t offset, std::span<std::uint8_t> into) {
        FUZZ_EXPECT(offset <= size && into.size() <= size - offset);
        if (!into.empty())
            std::memcpy(into.data(), data + offset, into.size());
        return true;
    };
    return Check(size, read, computer, kStamp);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Computer computer{2, 1, 62};
    if (size >= 20) {
        const bool bigEndian = data[5] == 2;
        computer = {data[4], data[5],
                    std::uint16_t(bigEndian ? data[18] << 8 | data[19] : data[19] << 8 | data[18])};
    }
    const Result result = CheckFirst(data, size, computer);

    // A file that cannot be read is never taken for anything else but an empty one.
    const Result unread = Check(
        size, [](std::uint64_t, std::span<std::uint8_t>) { return false; }, computer, kStamp);
    FUZZ_EXPECT(unread.verdict == (size == 0 ? Verdict::CutShort : Verdict::Unreadable));

    if (result.verdict != Verdict::Trusted)
        return 0;
    FUZZ_EXPECT(size >= 52 && std::memcmp(data, kMagic, sizeof kMagic) == 0);
    FUZZ_EXPECT(data[16] == (data[5] == 2 ? 0 : 3) && data[17] == (data[5] == 2 ? 3 : 0));
    FUZZ_EXPECT(result.claimedLength >= 52 && result.claimedLength <= size);
    FUZZ_EXPECT(result.stampOffset < result.claimedLength &&
                kStamp.size() < result.claimedLength - result.stampOffset);
    FUZZ_EXPECT(std::memcmp(data + result.stampOffset, kStamp.data(), kStamp.size()) == 0 &&
                data[result.stampOffset + kStamp.size()] == 0);
    FUZZ_EXPECT(CheckFirst(data, result.claimedLength - 1, computer).verdict == Verdict::CutShort);
    const Result shortest = CheckFirst(data, result.claimedLength, computer);
    FUZZ_EXPECT(shortest.verdict == Verdict::Trusted &&
                shortest.claimedLength == result.claimedLength &&
                shortest.stampOffset == result.stampOffset);
    return 0;
}
