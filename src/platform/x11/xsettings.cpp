/*
 * Reads one string setting out of the XSETTINGS block that the desktop's settings daemon publishes
 * on the window owning the _XSETTINGS_S0 selection. XSettingsString finds that owner, fetches its
 * _XSETTINGS_SETTINGS property as bytes and hands them to FindXSettingsString, which walks the
 * block entry by entry with Reader. Reader keeps one cursor into a fixed buffer, and every read
 * checks the bytes left before it moves, so a truncated or unknown entry ends the search with an
 * empty string instead of reading past the end.
 */
#include "platform/x11/xsettings.h"

#include "platform/x11/x11requests.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pastewren::native {

namespace {

// Reads the block's fields in the byte order its first byte names, never past its end.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Skip(std::size_t bytes)
    {
        // Compared against the bytes left rather than as m_at + bytes > m_size: m_at never passes
        // m_size, so the subtraction cannot wrap, and a huge count cannot overflow the sum.
        if (bytes > m_size - m_at)
            return false;
        m_at += bytes;
        return true;
    }
    bool Card8(std::uint32_t& value) { return Number(1, value); }
    bool Card16(std::uint32_t& value) { return Number(2, value); }
    bool Card32(std::uint32_t& value) { return Number(4, value); }
    bool Text(std::size_t length, std::string_view& text)
    {
        if (length > m_size - m_at)
            return false;
        text = {reinterpret_cast<const char*>(m_data + m_at), length};
        m_at += length;
        // Strings are padded to a multiple of four: length 5 skips (4 - 1) % 4 = 3 bytes, length 8
        // skips (4 - 0) % 4 = 0.
        return Skip((4 - length % 4) % 4);
    }
    void SetBigEndian(bool bigEndian) { m_bigEndian = bigEndian; }

private:
    bool Number(std::size_t bytes, std::uint32_t& value)
    {
        if (bytes > m_size - m_at)
            return false;
        value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // For bytes 0x01 0x02 read as a Card16, little-endian gives shifts 0 and 8, so 0x0201;
            // big-endian gives 8 and 0, so 0x0102.
            const std::size_t shift = 8 * (m_bigEndian ? bytes - 1 - i : i);
            value |= std::uint32_t(m_data[m_at + i]) << shift;
        }
        m_at += bytes;
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_bigEndian = false;
};

// The values of the type byte that opens each setting entry.
enum SettingType : std::uint32_t { Integer = 0, String = 1, Color = 2 };

} // namespace

std::string FindXSettingsString(const std::uint8_t* data, std::size_t size, std::string_view name)
{
    Reader reader(data, size);
    std::uint32_t order = 0, count = 0, serial = 0;
    // Byte 0 is the byte order: 0 little-endian, 1 big-endian; any other value makes the block
    // malformed. It must be set before the first multi-byte field.
    if (!reader.Card8(order) || order > 1)
        return {};
    reader.SetBigEndian(order == 1);
    // Three unused bytes, then the block's serial, read only to move past it, then the number of
    // entries.
    if (!reader.Skip(3) || !reader.Card32(serial) || !reader.Card32(count))
        return {};
    // The count comes from the block itself; if it claims more entries than there are bytes, a
    // bounds check fails and the search ends empty.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t type = 0, nameLength = 0, length = 0;
        std::string_view settingName;
        // Entry header: type, one unused byte, 16-bit name length, the padded name, then the
        // 32-bit serial of its last change.
        if (!reader.Card8(type) || !reader.Skip(1) || !reader.Card16(nameLength) ||
            !reader.Text(nameLength, settingName) || !reader.Card32(serial))
            return {};
        switch (type) {
        case Integer:
        case Color: // four 16-bit channels, as long as an integer and its padding
            // An integer value is 4 bytes; a colour is 8.
            if (!reader.Skip(type == Integer ? 4 : 8))
                return {};
            break;
        case String: {
            std::string_view value;
            if (!reader.Card32(length) || !reader.Text(length, value))
                return {};
            // The first string setting of that exact name wins; a setting of that name with
            // another type is skipped and the search goes on.
            if (settingName == name)
                return std::string(value);
            break;
        }
        default:
            // An unknown type's value length is not known, so the entries after it cannot be
            // found.
            return {};
        }
    }
    return {};
}

std::string XSettingsString(xcb_connection_t* connection, std::string_view name)
{
    // Interned once: the program keeps one X connection for its whole life.
    static const xcb_atom_t selection = Atom(connection, "_XSETTINGS_S0");
    static const xcb_atom_t settings = Atom(connection, "_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return {};
    ReplyOf<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    // No owner means no settings daemon runs on the first screen.
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return {};
    // The owner may have gone in between: then there is no reply, and no setting.
    xcb_generic_error_t* error = nullptr;
    // Asks for up to 1 << 20 32-bit units, 4 MiB, without deleting the property.
    ReplyOf<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, owner->owner, settings, settings, 0, 1 << 20), &error),
        &std::free);
    std::free(error);
    // Format 8 means the value is plain bytes, as the parser reads it; the length below is then a
    // byte count.
    if (!property || property->format != 8)
        return {};
    return FindXSettingsString(
        static_cast<const std::uint8_t*>(xcb_get_property_value(property.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(property.get())), name);
}

} // namespace pastewren::native
