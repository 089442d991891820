// Looks at and takes part in X selections where xclip cannot, for the end-to-end tests:
//   selection_helper owner SELECTION   prints the process id (_NET_WM_PID) of the selection's
//                                      owner, "unknown" if its window names none; fails if
//                                      nobody owns it
//   selection_helper silent-manager    owns CLIPBOARD_MANAGER and answers nothing, ever; prints
//                                      "ready" once it owns it, and runs until killed
//   selection_helper multiple          asks for CLIPBOARD as UTF8_STRING, STRING and a target
//                                      nobody offers, in one MULTIPLE request; prints each
//                                      target's size in bytes, or "refused"
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Owned hands an xcb reply to a unique_ptr that frees it with std::free when it goes out of scope;
// a failed call gives a null reply, so callers test the pointer before use.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply)
{
    return {reply, &std::free};
}

// Passing 0 for only_if_exists makes the server create the atom if it is new; a failed reply gives
// XCB_ATOM_NONE instead of an error.
xcb_atom_t Intern(xcb_connection_t* connection, const char* name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Makes a 1x1 input-only child of the first screen's root that is never mapped; it only serves as
// an id to own a selection or to receive properties, and events becomes its event mask.
xcb_window_t NewWindow(xcb_connection_t* connection, uint32_t events)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

// Returns 1 when the selection has no owner; otherwise asks the owner window for one 32-bit
// CARDINAL of _NET_WM_PID.
int Owner(xcb_connection_t* connection, const char* selection)
{
    const auto owner = Owned(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, Intern(connection, selection)), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return 1;
    const auto pid = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, owner->owner, Intern(connection, "_NET_WM_PID"),
                         XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // The value length is in bytes, so 4 means exactly one 32-bit item came back; a missing
    // property or one of another type gives 0 and prints "unknown".
    if (pid && xcb_get_property_value_length(pid.get()) == 4)
        std::printf("%u\n", *static_cast<const uint32_t*>(xcb_get_property_value(pid.get())));
    else
        std::puts("unknown");
    return 0;
}

int SilentManager(xcb_connection_t* connection)
{
    // No event mask is needed, because the server sends SelectionRequest to a selection's owner
    // whatever the mask.
    const xcb_window_t window = NewWindow(connection, XCB_EVENT_MASK_NO_EVENT);
    const xcb_atom_t manager = Intern(connection, "CLIPBOARD_MANAGER");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    // Setting an owner has no reply, so asking back confirms the window won and also sends the set
    // request; if another client owns it instead, this returns 1 before printing "ready".
    const auto owner = Owned(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner != window)
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    // Each event is freed and ignored; the loop ends only when the connection breaks and
    // xcb_wait_for_event returns null.
    while (const auto event = Owned(xcb_wait_for_event(connection))) {
        // Every request, SAVE_TARGETS included, goes unanswered.
    }
    return 0;
}

int Multiple(xcb_connection_t* connection)
{
    const xcb_window_t window = NewWindow(connection, XCB_EVENT_MASK_PROPERTY_CHANGE);
    const char* const names[] = {"UTF8_STRING", "STRING", "PASTEWREN_TEST_NO_SUCH_TARGET"};
    // MULTIPLE takes alternating target and property atoms, e.g. pairs[2] is STRING and pairs[3]
    // is PASTEWREN_TEST_1, where the owner should put that target's data.
    xcb_atom_t pairs[6];
    for (int i = 0; i < 3; ++i) {
        pairs[2 * i] = Intern(connection, names[i]);
        pairs[2 * i + 1] = Intern(connection, ("PASTEWREN_TEST_" + std::to_string(i)).c_str());
    }
    const xcb_atom_t request = Intern(connection, "PASTEWREN_TEST_MULTIPLE");
    // The pair list must be on the window, as six 32-bit atoms, before the conversion is asked
    // for, since the owner reads it from this property.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, request,
                        Intern(connection, "ATOM_PAIR"), 32, 6, pairs);
    xcb_convert_selection(connection, window, Intern(connection, "CLIPBOARD"),
                          Intern(connection, "MULTIPLE"), request, XCB_CURRENT_TIME);
    xcb_flush(connection);
    while (const auto event = Owned(xcb_wait_for_event(connection))) {
        // The 0x7F mask drops the sent-event bit, which is set when the owner delivers
        // SelectionNotify by SendEvent; property changes and other events are skipped.
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
            continue;
        // None here means the whole MULTIPLE request was refused, or CLIPBOARD had no owner.
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property ==
            XCB_NONE)
            return 1;
        // The owner puts None in place of each property it could not fill.
        const auto answer = Owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, request, XCB_ATOM_ANY, 0, 6),
            nullptr));
        const auto* answered = static_cast<const xcb_atom_t*>(xcb_get_property_value(answer.get()));
        for (int i = 0; i < 3; ++i) {
            const auto value = Owned(xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, pairs[2 * i + 1], XCB_ATOM_ANY, 0, 1 << 20),
                nullptr));
            // A target counts as refused when its property name was replaced by None in the
            // answered list or its property is absent; otherwise the size read, up to 1<<20 32-bit
            // units (4 MiB), is printed.
            if (answered[2 * i + 1] == XCB_NONE || !value || value->type == XCB_NONE)
                std::printf("%s refused\n", names[i]);
            else
                std::printf("%s %d\n", names[i], xcb_get_property_value_length(value.get()));
        }
        return 0;
    }
    // Reached only if the connection breaks before any SelectionNotify arrives.
    return 1;
}

} // namespace

// Exit status 2 means no display or an unknown mode; otherwise it is the mode's own status.
int main(int argc, char** argv)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0 || argc < 2)
        return 2;
    int status = 2;
    // "owner" needs exactly one selection name; the other modes ignore extra arguments.
    if (std::strcmp(argv[1], "owner") == 0 && argc == 3)
        status = Owner(connection, argv[2]);
    else if (std::strcmp(argv[1], "silent-manager") == 0)
        status = SilentManager(connection);
    else if (std::strcmp(argv[1], "multiple") == 0)
        status = Multiple(connection);
    xcb_disconnect(connection);
    return status;
}
