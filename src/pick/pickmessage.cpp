// The channel's bytes and names, shared by every system's ends.
#include "pick/pickmessage.h"

#include <array>
#include <cstdint>
#include <utility>

namespace pastewren::pickmessage {

namespace {

constexpr std::string_view kTemplates = "pastewren-pick/1 templates\n";
constexpr std::string_view kSnippets = "pastewren-pick/1 snippets\n";

__extension__ typedef unsigned __int128 Hash; // GCC's and Clang's, on 64-bit systems

} // namespace

std::string_view Encode(PickTarget target)
{
    return target == PickTarget::Snippets ? kSnippets : kTemplates;
}

Reading Decode(std::string_view received, PickTarget* target)
{
    for (const auto& [request, meant] : {std::pair{kTemplates, PickTarget::Templates},
                                         std::pair{kSnippets, PickTarget::Snippets}}) {
        if (received == request) {
            if (target)
                *target = meant;
            return Reading::Complete;
        }
    }
    // Whatever is still the beginning of a request may become one.
    for (const std::string_view request : {kTemplates, kSnippets}) {
        if (received.size() < request.size() && request.starts_with(received))
            return Reading::Incomplete;
    }
    return Reading::Garbage;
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
