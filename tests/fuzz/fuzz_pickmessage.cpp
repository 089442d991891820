// What a client of the strip's pick channel sends, as the strip reads it: any bytes, arriving in
// any slices. Only a request, whole and alone, is taken (to open, or to copy a name; with a paste
// or without), and it reads back as it was written; whatever could still become one waits, and
// everything else is given up before the strip has read more than a request's length. The same
// bytes read as the strip's last answer to a copy read back as they were written, or not at all.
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
    pickmessage::Request request;
    for (std::size_t at = 0; at < sent.size() && reading == pickmessage::Reading::Incomplete;
         at += slice) {
        received += sent.substr(at, slice);
        reading = pickmessage::Decode(received, &request);
        FUZZ_EXPECT(reading != pickmessage::Reading::Incomplete ||
                    received.size() < pickmessage::kLongestRequest);
    }
    // A request reads back as it was written; and read in slices, it is taken exactly when
    // what was sent, read whole, is a request.
    if (reading == pickmessage::Reading::Complete) {
        FUZZ_EXPECT(received ==
                    (request.copyName.empty()
                         ? pickmessage::Encode(request.target, request.sentMs, request.paste)
                         : pickmessage::EncodeCopy(request.target, request.sentMs, request.copyName,
                                                   request.paste)));
        FUZZ_EXPECT(request.copyName.size() <= pickmessage::kLongestName);
        FUZZ_EXPECT(request.copyName.find('\0') == std::string::npos);
    }
    if (const auto outcome = pickmessage::DecodeOutcome(sent)) {
        FUZZ_EXPECT(outcome->why.find('\n') == std::string::npos);
        if (outcome->why.find('\r') == std::string::npos &&
            sent.size() <= pickmessage::kLongestOutcome)
            FUZZ_EXPECT(pickmessage::EncodeOutcome(*outcome) == sent);
    }
    FUZZ_EXPECT((pickmessage::Decode(sent, nullptr) == pickmessage::Reading::Complete) ==
                (reading == pickmessage::Reading::Complete && received == sent));
    if (reading != pickmessage::Reading::Garbage)
        FUZZ_EXPECT(received.size() < pickmessage::kLongestRequest);
    return 0;
}
