// X11, and XWayland: how the keys reach a list opened at the user's key (measured under openbox,
// mutter, KWin, GNOME Shell on X11, and GNOME Shell and KWin on Wayland).
//
// On an X server the list, a popup, takes the keyboard with a grab and the focus stays where
// it is, as for a list opened by a click. But a desktop runs the user's command while the key
// is still down, and keeps the keyboard grabbed itself until it is let go: the list's grab
// fails then, and is tried again until it holds.
//
// Through XWayland the X server gets keys only while one of its windows has the compositor's
// focus. When the user types in an X11 program, that is so, and the grab is all it takes. When
// the user types in a Wayland program, a small window of the strip's, hidden under it, takes
// the focus for as long as the list is open; when it goes, the compositor gives the focus back
// to the window that had it before.
#include "platform/keyboardpick.h"

#include "platform/x11/x11requests.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace pastewren::native {

namespace {

const xcb_screen_t* Screen(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// Whether the X server is XWayland, which hands its programs only the keys that the compositor
// gives it: the program runs in a Wayland session, or the server says so itself (Xwayland 23.1
// and later name an extension after themselves; Debian 12's 22.1 does not).
bool ThroughXWayland(xcb_connection_t* connection)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    constexpr char kName[] = "XWAYLAND";
    const ReplyOf<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(
            connection, xcb_query_extension(connection, sizeof kName - 1, kName), nullptr),
        &std::free);
    return reply && reply->present;
}

xcb_window_t InputFocus(xcb_connection_t* connection)
{
    const ReplyOf<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return reply ? reply->focus : xcb_window_t(XCB_NONE);
}

// Whether the X focus is in a program's window (one the window manager lists): otherwise, on
// XWayland, the compositor gives its keys to a Wayland program, or to none.
bool FocusInProgramWindow(xcb_connection_t* connection)
{
    xcb_window_t window = InputFocus(connection);
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT)
        return false;
    const xcb_window_t root = Screen(connection)->root;
    const ReplyOf<xcb_get_property_reply_t> list(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                Atom(connection, "_NET_CLIENT_LIST"),
                                                XCB_ATOM_WINDOW, 0, 4096),
                               nullptr),
        &std::free);
    if (!list || list->format != 32)
        return false;
    const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const auto* end = clients + xcb_get_property_value_length(list.get()) / 4;
    // The focus may be on a window inside the program's own.
    while (window != XCB_NONE && window != root) {
        if (std::find(clients, end, window) != end)
            return true;
        const ReplyOf<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
            &std::free);
        window = tree ? tree->parent : xcb_window_t(XCB_NONE);
    }
    return false;
}

// A window of one pixel, under the strip (which stays above it), that takes the keyboard focus
// from a Wayland program for as long as it exists.
class FocusProxy {
public:
    FocusProxy(xcb_connection_t* connection, QPoint at)
        : m_connection(connection), m_window(xcb_generate_id(connection))
    {
        const xcb_screen_t* screen = Screen(connection);
        // The strip's own red, should a pixel of it ever show.
        const uint32_t values[] = {screen->root_depth >= 24 ? 0xff0000u : screen->black_pixel};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root,
                          static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          values);
        // Takes the focus when given it (ICCCM WM_HINTS: input), stands where it is put
        // (WM_NORMAL_HINTS: user and program position), has no frame (Motif hints), no place in
        // the taskbar or the pager, and is told apart from the strip by its instance name.
        const uint32_t hints[9] = {1, 1};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, std::size(hints), hints);
        const uint32_t sizeHints[18] = {1 | 4, uint32_t(at.x()), uint32_t(at.y()), 1, 1};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, std::size(sizeHints), sizeHints);
        const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
        const uint32_t noFrame[5] = {2, 0, 0, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, motif, motif, 32,
                            std::size(noFrame), noFrame);
        const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window,
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::size(states),
                            states);
        const xcb_atom_t utility = Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window,
                            Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &utility);
        constexpr char kClass[] = "pastewren-keys\0pastewren";
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS,
                            XCB_ATOM_STRING, 8, sizeof kClass, kClass);
        m_activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
        xcb_map_window(connection, m_window);
        Activate();
    }
    FocusProxy(const FocusProxy&) = delete;
    FocusProxy& operator=(const FocusProxy&) = delete;
    // The compositor gives the focus back to the window that had it.
    ~FocusProxy()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

    // Asks the window manager to give the focus to this window. The user's key asked for the
    // list: the request says it comes from a direct action of the user's (EWMH source 2), which
    // the window managers' focus-stealing prevention lets through.
    void Activate()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_activeWindow;
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, Screen(m_connection)->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    bool HasFocus() const { return InputFocus(m_connection) == m_window; }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
};

} // namespace

class KeyboardPick::State {
public:
    State()
    {
        m_retry.setInterval(kRetryMs);
        QObject::connect(&m_retry, &QTimer::timeout, &m_retry, [this] { Retry(); });
    }

    void Begin(QWidget* list)
    {
        // Asked again for the list that is open: it stays as it is.
        if (list && list == m_list && list->window()->isVisible())
            return;
        End();
        xcb_connection_t* connection = X11Connection();
        if (!connection || !list)
            return;
        m_list = list;
        m_grabbed = false;
        m_tries = 0;
        m_since.start();
        if (ThroughXWayland(connection) && !FocusInProgramWindow(connection)) {
            // Under the strip that the list drops from, where the strip hides it.
            const QWidget* popup = list->window();
            const QWidget* strip = popup->parentWidget() ? popup->parentWidget()->window() : popup;
            m_proxy = std::make_unique<FocusProxy>(connection, strip->pos() + QPoint(1, 1));
        }
        m_retry.start();
    }

    void End()
    {
        m_retry.stop();
        m_proxy.reset();
        m_list = nullptr;
    }

private:
    // Often enough that no key typed after the shortcut's is lost; for as long as a user holds
    // a shortcut down.
    static constexpr int kRetryMs = 20;
    static constexpr qint64 kGiveUpMs = 3000;

    void Retry()
    {
        QWidget* popup = m_list ? m_list->window() : nullptr;
        if (!popup) {
            m_retry.stop();
            return;
        }
        QWindow* handle = popup->windowHandle();
        if (popup->isVisible() && handle) {
            if (!m_grabbed) {
                // Qt's popup grabs the keyboard and the pointer when it opens; where that
                // failed, it is done now.
                m_grabbed = handle->setKeyboardGrabEnabled(true);
                if (m_grabbed)
                    handle->setMouseGrabEnabled(true);
            }
            const bool focused = !m_proxy || m_proxy->HasFocus();
            if (m_grabbed && focused) {
                m_retry.stop();
                return;
            }
            // A window manager may take a moment to manage the new window before it can
            // focus it.
            if (!focused && ++m_tries % 5 == 0)
                m_proxy->Activate();
        }
        if (m_since.hasExpired(kGiveUpMs)) {
            // A list that cannot get the keys would stay open and deaf: it closes.
            m_retry.stop();
            popup->close();
        }
    }

    QPointer<QWidget> m_list;
    QTimer m_retry;
    QElapsedTimer m_since;
    bool m_grabbed = false;
    int m_tries = 0;
    std::unique_ptr<FocusProxy> m_proxy;
};

KeyboardPick::KeyboardPick() : m_state(std::make_unique<State>()) {}

KeyboardPick::~KeyboardPick() = default;

void KeyboardPick::Begin(QWidget* list)
{
    m_state->Begin(list);
}

void KeyboardPick::End()
{
    m_state->End();
}

} // namespace pastewren::native
