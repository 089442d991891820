// Prints "bell" for every X bell rung on the display (XKB bell notifications), so that a test
// can tell from outside whether a program rang it. Prints "ready" once it listens.
#include <xcb/xcb.h>
// xkb.h names a field "explicit"; C++ reads it as a keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdio>
#include <cstdlib>
#include <memory>

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("bellwatch: cannot reach the X display\n", stderr);
        return 1;
    }
    std::unique_ptr<xcb_xkb_use_extension_reply_t, decltype(&std::free)> use(
        xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr),
        &std::free);
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!use || !use->supported || !xkb || !xkb->present) {
        std::fputs("bellwatch: the X server has no XKB\n", stderr);
        return 1;
    }
    const uint16_t bell = XCB_XKB_EVENT_TYPE_BELL_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_xkb_select_events_checked(connection, XCB_XKB_ID_USE_CORE_KBD, bell, 0,
                                                  bell, 0, 0, nullptr));
    if (error) {
        std::free(error);
        std::fputs("bellwatch: cannot listen for bells\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* xkbEvent = reinterpret_cast<const xcb_xkb_bell_notify_event_t*>(event);
        if (event->response_type == xkb->first_event && xkbEvent->xkbType == XCB_XKB_BELL_NOTIFY) {
            std::puts("bell");
            std::fflush(stdout);
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
