// Linux and the BSDs: X11 (directly or through XWayland) for the window, the desktop's opener
// for documents, the desktop's event sound for the beep.
#include "platform/nativeplatform.h"
#include "platform/systemsound.h"

#include "platform/x11/desktopsound.h"
#include "platform/x11/x11requests.h"
#include "platform/x11/xsettings.h"

#include "rules/displaychoice.h"
#include "rules/libraryrules.h"
#include "rules/striprole.h"
#include "rules/textdecoding.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace pastewren::native {

namespace {

// The window-manager atoms the strip uses, asked for together in one round trip and kept: the
// program has one X connection for its whole life.
struct WmAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t typeDock = XCB_ATOM_NONE;
    xcb_atom_t typeUtility = XCB_ATOM_NONE;
    xcb_atom_t desktop = XCB_ATOM_NONE;
    xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
    xcb_atom_t wmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t currentDesktop = XCB_ATOM_NONE;
    xcb_atom_t workArea = XCB_ATOM_NONE;
};

// Each atom's name beside the field it is kept in.
struct WmAtomName {
    const char* name;
    xcb_atom_t WmAtoms::*field;
};
constexpr WmAtomName kWmAtomNames[] = {
    {"_NET_WM_STATE", &WmAtoms::state},
    {"_NET_WM_STATE_ABOVE", &WmAtoms::above},
    {"_NET_WM_STATE_SKIP_TASKBAR", &WmAtoms::skipTaskbar},
    {"_NET_WM_STATE_SKIP_PAGER", &WmAtoms::skipPager},
    {"_NET_WM_WINDOW_TYPE", &WmAtoms::windowType},
    {"_NET_WM_WINDOW_TYPE_DOCK", &WmAtoms::typeDock},
    {"_NET_WM_WINDOW_TYPE_UTILITY", &WmAtoms::typeUtility},
    {"_NET_WM_DESKTOP", &WmAtoms::desktop},
    {"_NET_SUPPORTING_WM_CHECK", &WmAtoms::supportingWmCheck},
    {"_NET_WM_NAME", &WmAtoms::wmName},
    {"UTF8_STRING", &WmAtoms::utf8String},
    {"_NET_CURRENT_DESKTOP", &WmAtoms::currentDesktop},
    {"_NET_WORKAREA", &WmAtoms::workArea},
};

const WmAtoms& Atoms(xcb_connection_t* connection)
{
    static const WmAtoms atoms = [connection] {
        constexpr std::size_t count = std::size(kWmAtomNames);
        xcb_intern_atom_cookie_t cookies[count];
        for (std::size_t i = 0; i < count; ++i) {
            const char* name = kWmAtomNames[i].name;
            cookies[i] =
                xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        }
        WmAtoms found;
        for (std::size_t i = 0; i < count; ++i) {
            ReplyOf<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
            found.*kWmAtomNames[i].field = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return found;
    }();
    return atoms;
}

using PropertyReply = ReplyOf<xcb_get_property_reply_t>;

PropertyReply GetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                          xcb_atom_t type)
{
    return PropertyReply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
}

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Sends the window manager a request about a mapped window (an EWMH client message).
void RequestFromWm(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                   std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The requests come from an ordinary application (EWMH source indication 1).
constexpr uint32_t kFromApplication = 1;
constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

// The name the running window manager gives itself, empty when none runs.
QString WindowManagerName(xcb_connection_t* connection)
{
    const WmAtoms& atoms = Atoms(connection);
    const PropertyReply check =
        GetProperty(connection, Root(connection), atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
        return {};
    const auto manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const PropertyReply name = GetProperty(connection, manager, atoms.wmName, atoms.utf8String);
    if (!name || name->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

// The sound theme the user chose in the desktop's settings; empty where none is published.
std::string SoundThemeName()
{
    xcb_connection_t* connection = X11Connection();
    return connection ? XSettingsString(connection, "Net/SoundThemeName") : std::string();
}

} // namespace

namespace {

bool CanReachX11Display()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool QtWaylandSupportInstalled()
{
    // Where Qt looks for its platforms: its own plugin folder, the folders the user adds, and a
    // platform folder the user names.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                        QStringLiteral("/platforms")};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders.append(folder + QStringLiteral("/platforms"));
    if (const QString folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !folder.isEmpty())
        folders.append(folder);
    for (const QString& folder : std::as_const(folders)) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        for (const QString& file : files) {
            if (NameMatches(file, u"libqwayland", u".so"))
                return true;
        }
    }
    return false;
}

} // namespace

bool PrepareDisplay()
{
    const DisplayEnvironment env{
        .x11Display = !qEnvironmentVariableIsEmpty("DISPLAY"),
        .waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
        .waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland",
        .platformRequest = qEnvironmentVariable("QT_QPA_PLATFORM"),
        .waylandSupport = QtWaylandSupportInstalled(),
    };
    const DisplayChoice choice = ChooseDisplay(env);
    if (const QString notice = DisplayNotice(choice); !notice.isEmpty())
        std::fprintf(stderr, "pastewren: %s\n", qPrintable(notice));
    if (!CanStart(choice))
        return false;
    if (choice == DisplayChoice::ThroughX11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (choice == DisplayChoice::NativeWayland && env.platformRequest.trimmed().isEmpty())
        qputenv("QT_QPA_PLATFORM", "wayland"); // Qt would try X11 first outside a Wayland session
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

bool StripLeavesFocusAlone()
{
    // Every X11 window manager tried hands the keys to an open list, menu or question of a
    // window that takes no focus (WM_HINTS input False), and gives the focus back afterwards.
    return true;
}

void PrepareStripWindow(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const WmAtoms& atoms = Atoms(connection);

    // Qt gives a tool window no taskbar state of its own; added to the window's state before it
    // is mapped, the window manager keeps it out of the taskbar and the pager from the start.
    std::vector<xcb_atom_t> states;
    if (const PropertyReply reply = GetProperty(connection, id, atoms.state, XCB_ATOM_ATOM);
        reply && reply->format == 32) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const xcb_atom_t atom : {atoms.skipTaskbar, atoms.skipPager}) {
        if (std::find(states.begin(), states.end(), atom) == states.end())
            states.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());

    // As a dock, the strip is left where it puts itself (window managers keep ordinary windows
    // that move themselves on screen, which would forbid parking it off an edge), above the
    // other windows. Qt rewrites the type whenever the window's flags change, so they must not
    // change after this.
    if (ChooseStripRole(WindowManagerName(connection)) == StripRole::Dock) {
        const xcb_atom_t types[] = {atoms.typeDock, atoms.typeUtility};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.windowType, XCB_ATOM_ATOM,
                            32, 2, types);
    }

    // On every workspace: set before the map for the window managers that read it then, and
    // asked for once more when mapped, since KWin reads it only as a request.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.desktop, XCB_ATOM_CARDINAL, 32,
                        1, &kAllDesktops);
    xcb_flush(connection);
    QTimer::singleShot(0, window, [window] {
        if (xcb_connection_t* mapped = X11Connection()) {
            RequestFromWm(mapped, static_cast<xcb_window_t>(window->winId()), Atoms(mapped).desktop,
                          {kAllDesktops, kFromApplication});
            xcb_flush(mapped);
        }
    });
}

void SetTopMost(QWidget* window, bool onTop)
{
    if (!window->isVisible())
        return; // the flag goes along when the window is mapped
    if (xcb_connection_t* connection = X11Connection()) {
        // Qt sends nothing when the flag is already set, so the window manager is asked again.
        // _NET_WM_STATE_ADD (1) or _NET_WM_STATE_REMOVE (0)
        RequestFromWm(connection, static_cast<xcb_window_t>(window->winId()),
                      Atoms(connection).state,
                      {onTop ? 1u : 0u, Atoms(connection).above, 0, kFromApplication});
        xcb_flush(connection);
    }
    if (onTop)
        window->raise(); // to the top of the band, like any window that is put there anew
}

namespace {

// A property of 32-bit cardinals, read whole; empty when it is missing or of another kind.
std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return {};
    const PropertyReply reply =
        GetProperty(connection, Root(connection), property, XCB_ATOM_CARDINAL);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

QRect RectAt(const std::vector<uint32_t>& values, std::size_t index)
{
    // The values are unsigned; a position left of or above the root window comes as a large one.
    return {static_cast<int32_t>(values[index]), static_cast<int32_t>(values[index + 1]),
            static_cast<int>(values[index + 2]), static_cast<int>(values[index + 3])};
}

} // namespace

PublishedWorkAreas ReadWorkAreas()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const WmAtoms& atoms = Atoms(connection);
    const std::vector<uint32_t> current = Cardinals(connection, atoms.currentDesktop);
    const uint32_t desktop = current.empty() ? 0 : current.front();

    PublishedWorkAreas published;
    // Named after the workspace, so asked for each time; only if some program has made it.
    const QByteArray name = "_GTK_WORKAREAS_D" + QByteArray::number(desktop);
    ReplyOf<xcb_intern_atom_reply_t> perMonitor(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()),
            nullptr),
        &std::free);
    if (perMonitor) {
        const std::vector<uint32_t> values = Cardinals(connection, perMonitor->atom);
        for (std::size_t i = 0; i + 4 <= values.size(); i += 4)
            published.perMonitor.append(RectAt(values, i));
    }
    // Four values per workspace; a desktop that gives only one set means it for all of them.
    const std::vector<uint32_t> workAreas = Cardinals(connection, atoms.workArea);
    if (std::size_t(desktop) * 4 + 4 <= workAreas.size())
        published.desktop = RectAt(workAreas, std::size_t(desktop) * 4);
    else if (workAreas.size() >= 4)
        published.desktop = RectAt(workAreas, 0);
    return published;
}

void OpenDocument(const ShellRequest& request)
{
    // The desktop's opener picks the program; it gets the document as its one argument, never
    // through a shell. A missing opener fails silently, as any failed request does.
    QProcess::startDetached(QStringLiteral("xdg-open"), {request.file}, request.directory);
}

void EditDocument(QWidget*, const QString& path, std::function<void()> failed)
{
    // The desktop's opener starts its default application for plain text, given the file as its
    // one argument, never through a shell. On a full desktop it hands the file on and ends at
    // once; where it finds no desktop of its own (openbox alone) it runs the editor itself and
    // ends with it, its status then the editor's. Either way a status other than 0 says the file
    // could not be opened. The editor's output goes where the strip's does, so that it never
    // writes into a pipe that closes when the strip ends; and the opener is ended with the
    // program, which leaves an editor it started running.
    auto* opener = new QProcess(qApp);
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({path});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         opener->deleteLater();
                         failed();
                     });
    opener->start();
}

// The X bell is silent on most desktops (GNOME alone turns it into a sound), so it is rung only
// where the desktop's sound cannot be played; on GNOME the two would sound twice.
class SystemSound::State {
public:
    void Beep() { m_sound.Beep(); }
    void Finish() { m_sound.Finish(std::chrono::seconds(1)); }

private:
    DesktopSound m_sound{[] { QApplication::beep(); }, SoundThemeName};
};

SystemSound::SystemSound() : m_state(std::make_unique<State>()) {}

SystemSound::~SystemSound() = default;

void SystemSound::Beep()
{
    m_state->Beep();
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void SystemSound::Finish()
{
    m_state->Finish();
}

} // namespace pastewren::native
