// The channel's bytes and names, shared by every system's ends.
#include "pick/pickmessage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <tuple>
#include <utility>

namespace pastewren::pickmessage {

namespace {

constexpr std::string_view kVersion = "pastewren-pick/2 ";
constexpr std::string_view kTemplates = "templates ";
constexpr std::string_view kSnippets = "snippets ";
constexpr std::string_view kCopyTemplate = "copy-template ";
constexpr std::string_view kCopySnippet = "copy-snippet ";
constexpr std::string_view kPasteEnd = " paste\n";
constexpr std::string_view kCopied = "copied\n";
constexpr std::string_view kNotCopied = "not-copied ";
// The most digits a time in milliseconds has: 2^64 has 20.
constexpr std::size_t kMostDigits = 20;

__extension__ typedef unsigned __int128 Hash; // GCC's and Clang's, on 64-bit systems

// Whether `received` is `expected`, or so far the beginning of it; takes it off the front.
enum class Prefix { Whole, Part, Other };
Prefix Take(std::string_view* received, std::string_view expected)
{
    const std::size_t size = std::min(received->size(), expected.size());
    if (received->substr(0, size) != expected.substr(0, size))
        return Prefix::Other;
    if (size < expected.size())
        return Prefix::Part;
    received->remove_prefix(size);
    return Prefix::Whole;
}

// Take as a reading: Complete once `expected` is taken whole.
Reading TakeWhole(std::string_view* received, std::string_view expected)
{
    switch (Take(received, expected)) {
    case Prefix::Other:
        return Reading::Garbage;
    case Prefix::Part:
        return Reading::Incomplete;
    case Prefix::Whole:
        break;
    }
    return Reading::Complete;
}

// Reads a number of decimal digits, without a leading zero, and takes it off the front: Complete
// once something other than a digit follows it.
Reading TakeNumber(std::string_view* received, std::uint64_t* value)
{
    std::size_t digits = 0;
    std::uint64_t number = 0;
    const std::string_view text = *received;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        const std::uint64_t digit = std::uint64_t(text[digits] - '0');
        if ((digits == 1 && text[0] == '0') || digits == kMostDigits ||
            number > (UINT64_MAX - digit) / 10)
            return Reading::Garbage;
        number = number * 10 + digit;
        ++digits;
    }
    if (digits == text.size())
        return Reading::Incomplete;
    if (digits == 0)
        return Reading::Garbage;
    received->remove_prefix(digits);
    *value = number;
    return Reading::Complete;
}

} // namespace

std::uint64_t SentNow()
{
    // The system's monotonic clock (CLOCK_MONOTONIC, QueryPerformanceCounter): counted from
    // the machine's start, the same in every process.
    return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
}

std::string Encode(PickTarget target, std::uint64_t sentMs, bool paste)
{
    return std::string(kVersion) +
           std::string(target == PickTarget::Snippets ? kSnippets : kTemplates) +
           std::to_string(sentMs) + std::string(paste ? kPasteEnd : "\n");
}

std::string EncodeCopy(PickTarget target, std::uint64_t sentMs, std::string_view name, bool paste)
{
    return std::string(kVersion) +
           std::string(target == PickTarget::Snippets ? kCopySnippet : kCopyTemplate) +
           std::to_string(sentMs) + " " + std::to_string(name.size()) + " " + std::string(name) +
           std::string(paste ? kPasteEnd : "\n");
}

Reading Decode(std::string_view received, Request* request)
{
    if (const Reading version = TakeWhole(&received, kVersion); version != Reading::Complete)
        return version;
    PickTarget target = PickTarget::Templates;
    bool copy = false;
    bool maybe = false;
    bool named = false;
    for (const auto& [word, meant, copies] :
         {std::tuple{kTemplates, PickTarget::Templates, false},
          std::tuple{kSnippets, PickTarget::Snippets, false},
          std::tuple{kCopyTemplate, PickTarget::Templates, true},
          std::tuple{kCopySnippet, PickTarget::Snippets, true}}) {
        std::string_view rest = received;
        switch (Take(&rest, word)) {
        case Prefix::Other:
            continue;
        case Prefix::Part:
            maybe = true;
            continue;
        case Prefix::Whole:
            named = true;
            target = meant;
            copy = copies;
            received = rest;
            break;
        }
        break;
    }
    if (!named)
        return maybe ? Reading::Incomplete : Reading::Garbage;

    // The time, then the line's end; a copy's name, with its length first, before it.
    std::uint64_t sentMs = 0;
    if (const Reading time = TakeNumber(&received, &sentMs); time != Reading::Complete)
        return time;
    std::string name;
    if (copy) {
        std::uint64_t length = 0;
        if (const Reading space = TakeWhole(&received, " "); space != Reading::Complete)
            return space;
        if (const Reading counted = TakeNumber(&received, &length); counted != Reading::Complete)
            return counted;
        if (length == 0 || length > kLongestName)
            return Reading::Garbage;
        if (const Reading space = TakeWhole(&received, " "); space != Reading::Complete)
            return space;
        const std::string_view given = received.substr(0, std::size_t(length));
        if (given.find('\0') != std::string_view::npos)
            return Reading::Garbage;
        if (given.size() < length)
            return Reading::Incomplete;
        name = std::string(given);
        received.remove_prefix(given.size());
    }
    // The line's end, or the word that asks for a paste and then the line's end.
    bool paste = false;
    if (received.empty())
        return Reading::Incomplete;
    if (received.front() != '\n') {
        if (const Reading end = TakeWhole(&received, kPasteEnd); end != Reading::Complete)
            return end;
        paste = true;
    } else {
        received.remove_prefix(1);
    }
    if (!received.empty())
        return Reading::Garbage;
    if (request)
        *request = Request{target, sentMs, std::move(name), paste};
    return Reading::Complete;
}

std::string EncodeOutcome(const CopyOutcome& outcome)
{
    if (outcome.copied)
        return std::string(kCopied);
    std::string why = outcome.why;
    std::replace(why.begin(), why.end(), '\n', ' ');
    std::replace(why.begin(), why.end(), '\r', ' ');
    const std::size_t room = kLongestOutcome - kNotCopied.size() - 1;
    if (why.size() > room) {
        // Cut where no character of UTF-8 is cut in two.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xc0) == 0x80)
            --cut;
        why.resize(cut);
    }
    return std::string(kNotCopied) + why + "\n";
}

std::optional<CopyOutcome> DecodeOutcome(std::string_view answer)
{
    if (answer == kCopied)
        return CopyOutcome{true, {}};
    if (!answer.starts_with(kNotCopied) || !answer.ends_with('\n'))
        return std::nullopt;
    answer.remove_prefix(kNotCopied.size());
    answer.remove_suffix(1);
    if (answer.find('\n') != std::string_view::npos)
        return std::nullopt;
    return CopyOutcome{false, std::string(answer)};
}

bool TooLate(const Request& request, std::uint64_t nowMs)
{
    return nowMs > request.sentMs && nowMs - request.sentMs > kLatestMs;
}

std::string SessionDisplay(const char* x11Display, const char* waylandDisplay)
{
    if (x11Display && *x11Display) {
        // [host]:display[.screen]: the screen is a part of the same display, and "unix" is the
        // local host by another name.
        std::string_view display = x11Display;
        const std::size_t colon = display.rfind(':');
        if (colon == std::string_view::npos)
            return std::string(display);
        std::string_view host = display.substr(0, colon);
        std::string_view number = display.substr(colon + 1);
        number = number.substr(0, number.find('.'));
        if (host == "unix")
            host = {};
        return std::string(host) + ":" + std::string(number);
    }
    if (waylandDisplay && *waylandDisplay)
        return "wayland:" + std::string(waylandDisplay);
    return {};
}

std::string ChannelName(std::string_view programFolder, std::string_view display)
{
    // FNV-1a, 128 bits: a name, not a secret; only the user's own programs reach the channel.
    Hash hash = (Hash(0x6c62272e07bb0142u) << 64) | 0x62b821756295c58du;
    const Hash prime = (Hash(1) << 88) | 0x13bu;
    const auto add = [&](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= prime;
        }
    };
    add(programFolder);
    // No display keeps the name a folder alone has always had.
    if (!display.empty()) {
        add(std::string_view("\0", 1));
        add(display);
    }
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string name(32, '0');
    for (int i = 31; i >= 0; --i, hash >>= 4)
        name[std::size_t(i)] = kDigits[std::size_t(hash & 0xf)];
    return name;
}

} // namespace pastewren::pickmessage
