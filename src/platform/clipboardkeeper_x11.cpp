// The clipboard keeper: a plain X client with one unmapped window that owns CLIPBOARD and answers
// every reader as the strip did while it ran (ICCCM, section 2). It loads no toolkit, and it
// sleeps in the X connection until someone asks for something.
#include "platform/clipboardkeeper.h"
#include "platform/keeperchannel.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pastewren::native {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

enum Atom {
    Clipboard,
    Targets,
    Multiple,
    Timestamp,
    Incr,
    Utf8String,
    TextPlainUtf8,
    TextPlain,
    Text,
    ClipboardManager,
    SaveTargets,
    SavedTargets,
    NetWmPid,
    AtomCount
};

const char* const kAtomNames[AtomCount] = {
    "CLIPBOARD",
    "TARGETS",
    "MULTIPLE",
    "TIMESTAMP",
    "INCR",
    "UTF8_STRING",
    "text/plain;charset=utf-8",
    "text/plain",
    "TEXT",
    "CLIPBOARD_MANAGER",
    "SAVE_TARGETS",
    "_PASTEWREN_SAVE_TARGETS",
    "_NET_WM_PID",
};

// A larger text goes to a reader in pieces of this size at most (INCR): one request of many
// megabytes would hold up the X server and every other client for its whole length.
constexpr std::size_t kLargestPiece = 256 * 1024;

using Bytes = std::shared_ptr<const std::string>;

bool ReadExactly(int fd, void* buffer, std::size_t size)
{
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The text as the ending strip handed it over; nothing when it arrived short.
std::optional<std::string> ReadHandedText(int fd)
{
    KeeperTextLength length = 0;
    if (!ReadExactly(fd, &length, sizeof length) || length > std::string().max_size())
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    if (!ReadExactly(fd, text.data(), text.size()))
        return std::nullopt;
    char extra = 0;
    if (read(fd, &extra, 1) != 0)
        return std::nullopt;
    return text;
}

// STRING is Latin-1. Characters beyond it become '?', one for each UTF-16 unit, which is what
// readers asking for STRING got from the strip itself while it ran.
std::string ToLatin1(const std::string& utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 1) {
            latin1 += lead < 0x80 ? static_cast<char>(lead) : '?';
        } else if (length == 2 && i + 1 < utf8.size()) {
            const unsigned code =
                (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            latin1.append(length == 4 ? 2 : 1, '?');
        }
        i += length;
    }
    return latin1;
}

// A SelectionNotify as the X server sends it on: every event is 32 bytes on the wire.
union NotifyEvent {
    xcb_selection_notify_event_t notify;
    char wire[32];
};

class Keeper {
public:
    Keeper(xcb_connection_t* connection, std::string text);
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    bool TakeClipboard();
    void OfferToManager();
    void Serve();

private:
    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property;
        xcb_atom_t type;
        Bytes data;
        std::size_t sent;
    };

    void InternAtoms();
    xcb_timestamp_t ServerTime();
    void Answer(const xcb_selection_request_event_t& request);
    bool Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool ConvertMultiple(xcb_window_t requestor, xcb_atom_t property);
    void Send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, Bytes data);
    void Continue(const xcb_property_notify_event_t& event);
    void Forget(xcb_window_t requestor);
    void Watch(xcb_window_t requestor, bool on);

    xcb_connection_t* m_connection;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_atoms[AtomCount] = {};
    Bytes m_text;
    xcb_timestamp_t m_ownedSince = XCB_CURRENT_TIME;
    std::size_t m_piece = kLargestPiece;
    bool m_offered = false;
    std::vector<Transfer> m_transfers;
};

Keeper::Keeper(xcb_connection_t* connection, std::string text)
    : m_connection(connection), m_text(std::make_shared<const std::string>(std::move(text)))
{
    // A ChangeProperty request carries 24 bytes besides its data.
    const std::size_t largestRequest =
        static_cast<std::size_t>(xcb_get_maximum_request_length(m_connection)) * 4;
    m_piece = std::min(kLargestPiece, largestRequest - 24);
    InternAtoms();
}

void Keeper::InternAtoms()
{
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i) {
        cookies[i] = xcb_intern_atom(
            m_connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    for (int i = 0; i < AtomCount; ++i) {
        if (const auto reply = Owned(xcb_intern_atom_reply(m_connection, cookies[i], nullptr)))
            m_atoms[i] = reply->atom;
    }
}

// The X server's time now, read from the PropertyNotify of a property written on our own window:
// ICCCM asks for a real time, never CurrentTime, when a selection is taken.
xcb_timestamp_t Keeper::ServerTime()
{
    const uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_atoms[NetWmPid],
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_flush(m_connection);
    while (const auto event = Owned(xcb_wait_for_event(m_connection))) {
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->window == m_window && notify->atom == m_atoms[NetWmPid])
            return notify->time;
    }
    return XCB_CURRENT_TIME;
}

bool Keeper::TakeClipboard()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    if (!screen)
        return false;
    m_window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // Named, and with its process id, so that whoever looks at the clipboard's owner sees whose
    // it is. The window is never mapped: the keeper shows nothing and takes no input.
    const char name[] = "Pastewren clipboard";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof name - 1, name);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(std::strlen(host)), host);
    }
    m_ownedSince = ServerTime();
    if (m_ownedSince == XCB_CURRENT_TIME)
        return false;
    xcb_set_selection_owner(m_connection, m_window, m_atoms[Clipboard], m_ownedSince);
    const auto owner = Owned(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_atoms[Clipboard]), nullptr));
    return owner && owner->owner == m_window;
}

// A clipboard manager, where one runs, is asked to save the text (the freedesktop.org clipboard
// manager protocol); once it has, it holds the clipboard and the keeper is no longer needed.
// A manager that never answers leaves the keeper serving.
void Keeper::OfferToManager()
{
    const auto manager = Owned(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_atoms[ClipboardManager]), nullptr));
    if (!manager || manager->owner == XCB_NONE)
        return;
    const xcb_atom_t saved[] = {m_atoms[Utf8String], m_atoms[TextPlainUtf8], m_atoms[TextPlain],
                                XCB_ATOM_STRING, m_atoms[Text]};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_atoms[SavedTargets],
                        XCB_ATOM_ATOM, 32, std::size(saved), saved);
    xcb_convert_selection(m_connection, m_window, m_atoms[ClipboardManager], m_atoms[SaveTargets],
                          m_atoms[SavedTargets], m_ownedSince);
    m_offered = true;
    xcb_flush(m_connection);
}

void Keeper::Serve()
{
    // Returns when the connection breaks too: the display has gone, and the clipboard with it.
    while (const auto event = Owned(xcb_wait_for_event(m_connection))) {
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            Answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
            break;
        case XCB_SELECTION_CLEAR:
            // Another program has copied something, or the clipboard manager has taken ours.
            if (reinterpret_cast<const xcb_selection_clear_event_t*>(event.get())->selection ==
                m_atoms[Clipboard])
                return;
            break;
        case XCB_PROPERTY_NOTIFY:
            Continue(*reinterpret_cast<const xcb_property_notify_event_t*>(event.get()));
            break;
        case XCB_DESTROY_NOTIFY:
            Forget(reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window);
            break;
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if (m_offered && notify->selection == m_atoms[ClipboardManager] &&
                notify->target == m_atoms[SaveTargets] && notify->property != XCB_NONE)
                return; // the manager has saved the text
            break;
        }
        default:
            break; // errors from readers that went away while being served, and the like
        }
        xcb_flush(m_connection);
    }
}

void Keeper::Answer(const xcb_selection_request_event_t& request)
{
    // Readers of the oldest kind name no property: the target names it then.
    const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    bool answered = false;
    if (request.selection == m_atoms[Clipboard] &&
        (request.time == XCB_CURRENT_TIME || request.time >= m_ownedSince)) {
        answered = request.target == m_atoms[Multiple]
                       ? request.property != XCB_NONE &&
                             ConvertMultiple(request.requestor, request.property)
                       : Convert(request.requestor, request.target, property);
    }
    NotifyEvent event{};
    event.notify.response_type = XCB_SELECTION_NOTIFY;
    event.notify.time = request.time;
    event.notify.requestor = request.requestor;
    event.notify.selection = request.selection;
    event.notify.target = request.target;
    event.notify.property = answered ? property : XCB_NONE;
    xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.wire);
}

bool Keeper::Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    if (target == m_atoms[Targets]) {
        const xcb_atom_t targets[] = {
            m_atoms[Targets],       m_atoms[Multiple],  m_atoms[Timestamp], m_atoms[Utf8String],
            m_atoms[TextPlainUtf8], m_atoms[TextPlain], XCB_ATOM_STRING,    m_atoms[Text]};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
                            32, std::size(targets), targets);
        return true;
    }
    if (target == m_atoms[Timestamp]) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &m_ownedSince);
        return true;
    }
    // Plain text/plain is UTF-8 here, as it was from the strip itself.
    if (target == m_atoms[Utf8String] || target == m_atoms[TextPlainUtf8] ||
        target == m_atoms[TextPlain]) {
        Send(requestor, property, target, m_text);
        return true;
    }
    if (target == XCB_ATOM_STRING || target == m_atoms[Text]) {
        Send(requestor, property, XCB_ATOM_STRING,
             std::make_shared<const std::string>(ToLatin1(*m_text)));
        return true;
    }
    return false;
}

// MULTIPLE: a list of (target, property) pairs on the reader's window, each converted in turn;
// a pair that cannot be has its property replaced by None.
bool Keeper::ConvertMultiple(xcb_window_t requestor, xcb_atom_t property)
{
    const auto reply = Owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> pairs(values, values + xcb_get_property_value_length(reply.get()) / 4);
    pairs.resize(pairs.size() / 2 * 2);
    bool refused = false;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i + 1] == XCB_NONE || !Convert(requestor, pairs[i], pairs[i + 1])) {
            pairs[i + 1] = XCB_NONE;
            refused = true;
        }
    }
    if (refused) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, reply->type,
                            32, static_cast<uint32_t>(pairs.size()), pairs.data());
    }
    return true;
}

void Keeper::Send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, Bytes data)
{
    if (data->size() <= m_piece) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            static_cast<uint32_t>(data->size()), data->data());
        return;
    }
    // INCR: the property first holds the size; each time the reader deletes it, the next piece
    // follows, and an empty piece ends the transfer. Every reader has a transfer of its own.
    std::erase_if(m_transfers, [&](const Transfer& transfer) {
        return transfer.requestor == requestor && transfer.property == property;
    });
    Watch(requestor, true);
    const uint32_t size = static_cast<uint32_t>(std::min<std::size_t>(data->size(), UINT32_MAX));
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, m_atoms[Incr], 32,
                        1, &size);
    m_transfers.push_back({requestor, property, type, std::move(data), 0});
}

void Keeper::Continue(const xcb_property_notify_event_t& event)
{
    if (event.state != XCB_PROPERTY_DELETE)
        return;
    const auto transfer =
        std::find_if(m_transfers.begin(), m_transfers.end(), [&](const Transfer& candidate) {
            return candidate.requestor == event.window && candidate.property == event.atom;
        });
    if (transfer == m_transfers.end())
        return;
    const std::size_t piece = std::min(m_piece, transfer->data->size() - transfer->sent);
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, transfer->requestor, transfer->property,
                        transfer->type, 8, static_cast<uint32_t>(piece),
                        transfer->data->data() + transfer->sent);
    transfer->sent += piece;
    if (piece > 0)
        return;
    const xcb_window_t requestor = transfer->requestor;
    m_transfers.erase(transfer);
    if (std::none_of(m_transfers.begin(), m_transfers.end(),
                     [&](const Transfer& other) { return other.requestor == requestor; }))
        Watch(requestor, false);
}

// A reader that has gone away takes its unfinished transfers with it.
void Keeper::Forget(xcb_window_t requestor)
{
    std::erase_if(m_transfers,
                  [&](const Transfer& transfer) { return transfer.requestor == requestor; });
}

void Keeper::Watch(xcb_window_t requestor, bool on)
{
    const uint32_t events = on ? XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY
                               : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(m_connection, requestor, XCB_CW_EVENT_MASK, &events);
}

// The keeper outlives the strip and whatever started it: its own session, no working folder it
// could keep busy, no terminal, and descriptors it has no use for closed.
void Detach()
{
    setsid();
    [[maybe_unused]] const int moved = chdir("/"); // the root folder is always there
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    close_range(STDERR_FILENO + 1, ~0U, 0);
}

} // namespace

bool IsClipboardKeeperStart(int argc, char** argv)
{
    if (argc != 1 || std::strcmp(argv[0], kClipboardKeeperName) != 0)
        return false;
    struct stat channel {};
    return fstat(kClipboardKeeperDescriptor, &channel) == 0 &&
           (S_ISSOCK(channel.st_mode) || S_ISFIFO(channel.st_mode));
}

int RunClipboardKeeper()
{
    std::optional<std::string> text = ReadHandedText(kClipboardKeeperDescriptor);
    close(kClipboardKeeperDescriptor);
    if (!text)
        return 1;
    Detach();
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    int status = 1;
    if (xcb_connection_has_error(connection) == 0) {
        Keeper keeper(connection, std::move(*text));
        if (keeper.TakeClipboard()) {
            keeper.OfferToManager();
            keeper.Serve();
            status = 0;
        }
    }
    xcb_disconnect(connection);
    return status;
}

} // namespace pastewren::native
