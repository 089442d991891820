// The strip's channel as the keeper reads it: any bytes, arriving in any slices. Every text that
// completes is the one its message carried, the first length no text can have ends the reading,
// and the memory held follows the bytes that came, never a length announced (libFuzzer's malloc
// limit reports an allocation of gigabytes as a finding).
#include "fuzzcheck.h"
#include "keeper/keeperchannel.h"
#include "keeper/textreceiver.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

using namespace pastewren;

namespace {

struct Messages {
    std::vector<std::string_view> texts;
    bool broken = false;
};

// The messages as the channel defines them: a length in 8 bytes, then that many bytes.
Messages Expected(std::string_view bytes)
{
    Messages messages;
    channel::KeeperTextLength length = 0;
    while (bytes.size() >= sizeof length) {
        std::memcpy(&length, bytes.data(), sizeof length);
        if (length > channel::kLongestKeeperText) {
            messages.broken = true;
            break;
        }
        if (bytes.size() - sizeof length < length)
            break;
        messages.texts.push_back(bytes.substr(sizeof length, length));
        bytes.remove_prefix(sizeof length + length);
    }
    return messages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the slices the rest arrives in, as reads of a socket cut it.
    unsigned slicing = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const Messages expected = Expected(bytes);

    keeper::TextReceiver receiver;
    Messages received;
    std::size_t fed = 0;
    while (fed < bytes.size()) {
        const std::span<char> space = receiver.Space();
        FUZZ_EXPECT(!space.empty());
        slicing = slicing * 1103515245 + 12345;
        const std::size_t slice = 1 + (slicing >> 16) % 97;
        const std::size_t count = std::min({space.size(), slice, bytes.size() - fed});
        std::memcpy(space.data(), bytes.data() + fed, count);
        fed += count;
        if (!receiver.Received(count)) {
            received.broken = true;
            break;
        }
        if (std::optional<keeper::TextBlock> text = receiver.TakeText()) {
            FUZZ_EXPECT(expected.texts.size() > received.texts.size());
            FUZZ_EXPECT(text->View() == expected.texts[received.texts.size()]);
            received.texts.push_back(expected.texts[received.texts.size()]);
        }
        FUZZ_EXPECT(receiver.Held() <= std::max(keeper::TextReceiver::kFirstRoom, 2 * fed));
    }
    FUZZ_EXPECT(received.broken == expected.broken);
    FUZZ_EXPECT(received.texts.size() == expected.texts.size());
    receiver.Drop();
    FUZZ_EXPECT(receiver.Held() == 0 && !receiver.Partial());
    return 0;
}
