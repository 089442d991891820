// mapwatch -- COMMAND [ARGS...]
// Starts the command and prints, in milliseconds, how long it took until the next window was
// mapped directly under the root window (a managed window's frame, a menu, a list), followed by
// the command's process id. The command is left running.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

double Milliseconds(const timespec& from, const timespec& to)
{
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    int command = 1;
    if (command < argc && std::strcmp(argv[command], "--") == 0)
        ++command;
    if (command >= argc) {
        std::fprintf(stderr, "usage: mapwatch -- COMMAND [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server has the mask before anything is started.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        // The command must not hold this program's output open: whoever reads it would wait
        // for the command to end.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[command], argv + command);
        _exit(127);
    }

    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%.2f %d\n", Milliseconds(start, now), int(child));
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection) || poll(&wait, 1, 30000) <= 0) {
            std::fprintf(stderr, "mapwatch: no window appeared\n");
            return 1;
        }
    }
}
