// Linux and the BSDs: X11 (directly or through XWayland) for the window, the desktop's opener
// for documents, iconv for the 8-bit code page.
#include "platform/nativeplatform.h"

#include "rules/displaychoice.h"
#include "rules/textdecoding.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <memory>
#include <vector>

namespace pastewren::native {

namespace {

xcb_connection_t* X11Connection()
{
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

// The window-manager atoms the strip uses, asked for together in one round trip and kept: the
// program has one X connection for its whole life.
struct WmAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

const WmAtoms& Atoms(xcb_connection_t* connection)
{
    static const WmAtoms atoms = [connection] {
        const char* const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE",
                                     "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        xcb_intern_atom_cookie_t cookies[4];
        for (int i = 0; i < 4; ++i) {
            cookies[i] = xcb_intern_atom(connection, 0,
                                         static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        }
        xcb_atom_t found[4];
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return WmAtoms{found[0], found[1], found[2], found[3]};
    }();
    return atoms;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Asks the window manager to add or remove a state of a mapped window (EWMH _NET_WM_STATE).
void RequestWmState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, bool on)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atoms(connection).state;
    message.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    message.data.data32[1] = state;
    message.data.data32[3] = 1; // the request comes from an ordinary application
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The system's 8-bit code page when the locale has one; none for UTF-8 and plain ASCII locales.
QByteArray EightBitCodeset()
{
    const QByteArray codeset = nl_langinfo(CODESET);
    const QByteArray upper = codeset.toUpper();
    if (upper.isEmpty() || upper == "UTF-8" || upper == "UTF8" || upper == "ANSI_X3.4-1968" ||
        upper == "ASCII" || upper == "US-ASCII")
        return {};
    return codeset;
}

} // namespace

QString DecodeCodePage(const QByteArray& codeset, QByteArrayView bytes)
{
    iconv_t converter = iconv_open("UTF-16LE", codeset.constData());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return DecodeWindows1252(bytes);

    QString text(bytes.size(), Qt::Uninitialized); // an 8-bit page gives one unit per byte
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = static_cast<std::size_t>(text.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG || outLeft < sizeof(char16_t))
            break;
        // A byte the code page does not define: keep it as the Latin-1 character of that value.
        *reinterpret_cast<char16_t*>(out) = static_cast<unsigned char>(*in);
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    text.truncate(static_cast<qsizetype>((reinterpret_cast<QChar*>(out) - text.data())));
    return text;
}

bool CanReachX11Display()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool PrepareDisplay()
{
    const DisplayEnvironment env{
        !qEnvironmentVariableIsEmpty("DISPLAY"),
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
        qgetenv("XDG_SESSION_TYPE") == "wayland",
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
    };
    const DisplayChoice choice = ChooseDisplay(env);
    if (choice == DisplayChoice::NoDesktop) {
        std::fputs("pastewren: a graphical desktop is needed to show the strip, but none was "
                   "found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                   stderr);
        return false;
    }
    if (choice == DisplayChoice::ThroughX11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    const bool x11 = choice == DisplayChoice::X11 || choice == DisplayChoice::ThroughX11;
    if (x11 && !CanReachX11Display()) {
        std::fprintf(stderr,
                     "pastewren: a graphical desktop is needed to show the strip, but the X "
                     "display \"%s\" cannot be reached.\n",
                     qgetenv("DISPLAY").constData());
        return false;
    }
    return true;
}

void PrepareStripWindow(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    // Qt gives a tool window no taskbar state of its own; added to the window's state before it
    // is mapped, the window manager keeps it out of the taskbar and the pager from the start.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const WmAtoms& atoms = Atoms(connection);
    const xcb_atom_t wmState = atoms.state;
    std::vector<xcb_atom_t> states;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, wmState, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const xcb_atom_t atom : {atoms.skipTaskbar, atoms.skipPager}) {
        if (std::find(states.begin(), states.end(), atom) == states.end())
            states.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, wmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

void SetTopMost(QWidget* window, bool onTop)
{
    if (!window->isVisible())
        return; // the flag goes along when the window is mapped
    if (xcb_connection_t* connection = X11Connection()) {
        // Qt sends nothing when the flag is already set, so the window manager is asked again.
        RequestWmState(connection, static_cast<xcb_window_t>(window->winId()),
                       Atoms(connection).above, onTop);
        xcb_flush(connection);
    }
    if (onTop)
        window->raise(); // to the top of the band, like any window that is put there anew
}

void OpenDocument(const ShellRequest& request)
{
    // The desktop's opener picks the program; it gets the document as its one argument, never
    // through a shell. A missing opener fails silently, as any failed request does.
    QProcess::startDetached(QStringLiteral("xdg-open"), {request.file}, request.directory);
}

QString DecodeEightBit(QByteArrayView bytes)
{
    static const QByteArray codeset = EightBitCodeset();
    if (codeset.isEmpty())
        return DecodeWindows1252(bytes);
    return DecodeCodePage(codeset, bytes);
}

} // namespace pastewren::native
