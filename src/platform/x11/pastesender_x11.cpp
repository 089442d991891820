// X11, and XWayland: the paste key is sent with the XTEST extension, as the user's own keys
// would arrive, to the window of a program that had the focus when the user's key was pressed.
//
// The desktop runs the user's command while their shortcut is still held, and Enter may still be
// down as the list closes: a key sent then would reach the program with Ctrl or Alt held as
// well, and mean something else. So nothing is sent until every key is up. Through XWayland a
// Wayland program has the keyboard without any X window having the focus: there is no window to
// send to, and the text stays on the clipboard.
#include "platform/pastesender.h"

#include "platform/x11/x11requests.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace pastewren::native {

namespace {

// The keysyms of the keys sent (X11/keysymdef.h).
constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_keysym_t kShiftL = 0xffe1;
constexpr xcb_keysym_t kInsert = 0xff63;
constexpr xcb_keysym_t kLetterV = 0x0076;

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t InputFocus(xcb_connection_t* connection)
{
    const ReplyOf<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return reply ? reply->focus : xcb_window_t(XCB_NONE);
}

// The window of the program that has the focus, one the window manager lists as a program's
// (EWMH's client list): the focus may be on a window inside it. None when the focus is nowhere,
// on the root (a Wayland program, or none, has the keyboard), or on a window of no program's (a
// window manager's own).
xcb_window_t FocusedProgramWindow(xcb_connection_t* connection)
{
    xcb_window_t window = InputFocus(connection);
    const xcb_window_t root = Root(connection);
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root)
        return XCB_NONE;
    const ReplyOf<xcb_get_property_reply_t> list(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                Atom(connection, "_NET_CLIENT_LIST"),
                                                XCB_ATOM_WINDOW, 0, 65536),
                               nullptr),
        &std::free);
    if (!list || list->format != 32)
        return XCB_NONE;
    const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const auto* end = clients + xcb_get_property_value_length(list.get()) / 4;
    while (window != XCB_NONE && window != root) {
        if (std::find(clients, end, window) != end)
            return window;
        const ReplyOf<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
            &std::free);
        window = tree ? tree->parent : xcb_window_t(XCB_NONE);
    }
    return XCB_NONE;
}

bool IsStripsOwn(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [window](const QWindow* one) {
        return one->handle() && one->winId() == window;
    });
}

// The keycode that gives the keysym, unshifted where one does; 0 where no key gives it.
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const ReplyOf<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr),
        &std::free);
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int column = 0; column < perKey; ++column) {
        for (int key = 0; key < count; ++key) {
            if (keysyms[key * perKey + column] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + key);
        }
    }
    return 0;
}

// Whether any key of the keyboard is down, as the server has it.
bool AnyKeyDown(xcb_connection_t* connection)
{
    const ReplyOf<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap)
        return true; // the server did not say: nothing is sent
    return std::any_of(std::begin(keymap->keys), std::end(keymap->keys),
                       [](uint8_t keys) { return keys != 0; });
}

// Presses the modifiers, then the key, and lets go of them in the opposite order. False, with
// nothing sent, where a key of them is on no key of the keyboard.
bool SendKeys(xcb_connection_t* connection, PasteKey key)
{
    std::vector<xcb_keysym_t> keysyms;
    switch (key) {
    case PasteKey::ControlV:
        keysyms = {kControlL, kLetterV};
        break;
    case PasteKey::ControlShiftV:
        keysyms = {kControlL, kShiftL, kLetterV};
        break;
    case PasteKey::ShiftInsert:
        keysyms = {kShiftL, kInsert};
        break;
    }
    std::vector<xcb_keycode_t> keycodes;
    for (const xcb_keysym_t keysym : keysyms) {
        const xcb_keycode_t keycode = KeycodeOf(connection, keysym);
        if (keycode == 0)
            return false;
        keycodes.push_back(keycode);
    }
    for (const xcb_keycode_t keycode : keycodes)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    xcb_flush(connection);
    return true;
}

// Whether the server offers XTEST.
bool HasXTest(xcb_connection_t* connection)
{
    const ReplyOf<xcb_test_get_version_reply_t> version(
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr),
        &std::free);
    return version != nullptr;
}

// WM_CLASS: the instance, then the class, each ended by a zero byte.
void ReadWindowClass(xcb_connection_t* connection, xcb_window_t window, PasteTarget* target)
{
    const ReplyOf<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr),
        &std::free);
    if (!property || property->format != 8)
        return;
    const char* bytes = static_cast<const char*>(xcb_get_property_value(property.get()));
    const int size = xcb_get_property_value_length(property.get());
    const QByteArray value(bytes, size);
    const QList<QByteArray> names = value.split('\0');
    if (!names.isEmpty())
        target->instanceName = QString::fromLatin1(names.at(0));
    if (names.size() > 1)
        target->className = QString::fromLatin1(names.at(1));
}

} // namespace

std::optional<PasteTarget> PasteSender::TypingWindow()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !HasXTest(connection))
        return std::nullopt;
    const xcb_window_t window = FocusedProgramWindow(connection);
    if (window == XCB_NONE || IsStripsOwn(window))
        return std::nullopt;
    PasteTarget target;
    target.window = window;
    ReadWindowClass(connection, window, &target);
    return target;
}

PasteSender::Moment PasteSender::MomentFor(const PasteTarget& target)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return Moment::Never;
    if (AnyKeyDown(connection))
        return Moment::Wait;
    // Only into the window the user was typing in: not where they have clicked since, nor into a
    // question that has opened meanwhile.
    return FocusedProgramWindow(connection) == xcb_window_t(target.window) ? Moment::Now
                                                                           : Moment::Never;
}

void PasteSender::SendKey(PasteKey key)
{
    if (xcb_connection_t* connection = X11Connection())
        SendKeys(connection, key);
}

} // namespace pastewren::native
