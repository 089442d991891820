// What a client of the strip's pick channel sends, as the strip reads it: any bytes, arriving in
// any slices. Only the two requests, whole and alone, are taken; whatever could still become one
// waits, and everything else is given up before the strip has read more than a request's length.
// The first byte chooses where the bytes are cut into slices.
#include "fuzzcheck.h"
#include "pick/pickmessage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace pastewren;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t slice = data[0] % 16 + 1;
    const std::string_view sent(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string received;
    pickmessage::Reading reading = pickmessage::Reading::Incomplete;
    PickTarget target = PickTarget::Templates;
    for (std::size_t at = 0; at < sent.size() && reading == pickmessage::Reading::Incomplete;
         at += slice) {
        received += sent.substr(at, slice);
        reading = pickmessage::Decode(received, &target);
        FUZZ_EXPECT(reading != pickmessage::Reading::Incomplete ||
                    received.size() < pickmessage::kLongestRequest);
    }
    if (reading == pickmessage::Reading::Complete)
        FUZZ_EXPECT(received == pickmessage::Encode(target));
    // A request is taken exactly when it is what was sent, to its last byte.
    const bool request = sent == pickmessage::Encode(PickTarget::Templates) ||
                         sent == pickmessage::Encode(PickTarget::Snippets);
    FUZZ_EXPECT(request == (reading == pickmessage::Reading::Complete && received == sent));
    return 0;
}
