// The clipboard keeper: a plain X client with one unmapped window that owns CLIPBOARD and answers
// every reader (ICCCM, section 2). It loads no toolkit, and it sleeps in poll() on its X
// connection and the strip's channel until someone asks for something.
#include "keeper/clipboardkeeper.h"

#include "keeper/keeperchannel.h"
#include "keeper/multiple.h"
#include "keeper/servertime.h"
#include "keeper/serverwaits.h"
#include "keeper/textforms.h"
#include "keeper/textreceiver.h"
#include "keeper/transfers.h"

#include <xcb/bigreq.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pastewren::keeper {

namespace {

enum Atom {
    Clipboard,
    Targets,
    Multiple,
    Timestamp,
    Incr,
    Utf8String,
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
    "text/plain",
    "TEXT",
    "CLIPBOARD_MANAGER",
    "SAVE_TARGETS",
    "_PASTEWREN_SAVE_TARGETS",
    "_NET_WM_PID",
};

// How long a clipboard manager that has taken the clipboard may take to say it has the text.
constexpr std::int64_t kManagerAnswerMs = 5000;

// The most the keeper reads from the channel before it looks at the X server again: a text of
// many megabytes on its way keeps no reader waiting.
constexpr std::size_t kChannelSlice = 4 << 20;

// A SelectionNotify as the X server sends it on: every event is 32 bytes on the wire.
union NotifyEvent {
    xcb_selection_notify_event_t notify;
    char wire[32];
};

class Keeper {
public:
    Keeper(xcb_connection_t* connection, int channel);
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    // Serves until another program owns the clipboard, the display goes away, or the strip
    // ends before it ever copied.
    void Run();

private:
    bool Connect();
    void Serve();
    bool CreateWindow();
    Reply<xcb_generic_event_t> NextQueuedEvent();
    xcb_timestamp_t ServerTime();
    xcb_window_t SelectionOwner(xcb_atom_t selection);
    bool ReadChannel();
    bool EndChannel();
    bool TakeText(TextBlock text);
    void OfferToManager();
    bool Handle(const xcb_generic_event_t& event);
    void Cleared(const xcb_selection_clear_event_t& clear);
    bool Done() const;
    bool Ours(xcb_window_t window) const;
    void Answer(const xcb_selection_request_event_t& request);
    bool Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property,
                 MultipleBudget* budget);
    bool ConvertText(xcb_window_t requestor, xcb_atom_t property);
    bool ConvertMultiple(xcb_window_t requestor, xcb_atom_t property);
    bool Send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, Bytes data,
              bool watched = false);
    void Continue(const xcb_property_notify_event_t& event);
    Bytes Latin1();
    bool Watch(xcb_window_t requestor);
    void Unwatch(const std::vector<std::uint32_t>& windows);

    xcb_connection_t* m_connection;
    int m_channel;
    const xcb_setup_t* m_setup;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_atoms[AtomCount] = {};
    std::size_t m_piece = kLargestPiece;
    TextReceiver m_receiver;
    Bytes m_text;
    // Made when a reader asks for it, and kept only while a transfer sends it.
    std::weak_ptr<const TextBlock> m_latin1;
    bool m_owning = false;
    // Another program has taken the clipboard: the keeper ends once its transfers have.
    bool m_lost = false;
    // The server's times at which the keeper first took the clipboard and last took it, and
    // when that was by the keeper's own clock.
    xcb_timestamp_t m_firstOwned = XCB_CURRENT_TIME;
    std::int64_t m_firstOwnedMs = 0;
    xcb_timestamp_t m_ownedSince = XCB_CURRENT_TIME;
    std::int64_t m_ownedSinceMs = 0;
    // The clipboard manager has been asked to save the text and has not answered yet: until it
    // has, or until this time (ms) has passed, the keeper's window stays.
    std::optional<std::int64_t> m_answerDue;
    // The clipboard manager has the text.
    bool m_saved = false;
    TransferTable m_transfers;
    // Events that arrived while the keeper waited for the server's time.
    std::deque<Reply<xcb_generic_event_t>> m_setAside;
};

Keeper::Keeper(xcb_connection_t* connection, int channel)
    : m_connection(connection), m_channel(channel), m_setup(xcb_get_setup(connection)),
      m_transfers(m_setup->resource_id_mask)
{
}

// The atoms, and the largest request the server takes, each answer waited for with a deadline.
bool Keeper::Connect()
{
    const std::int64_t deadline = NowMs() + kServerAnswerMs;
    xcb_prefetch_extension_data(m_connection, &xcb_big_requests_id);
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i) {
        cookies[i] = xcb_intern_atom(
            m_connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    for (int i = 0; i < AtomCount; ++i) {
        const auto reply =
            Await<xcb_intern_atom_reply_t>(m_connection, cookies[i].sequence, deadline);
        if (!reply)
            return false;
        m_atoms[i] = reply->atom;
    }
    // BIG-REQUESTS is asked for once the server has said it has it, and the length is read once
    // the server has answered that too: neither read then waits.
    xcb_prefetch_maximum_request_length(m_connection);
    if (!AwaitSync(m_connection, deadline))
        return false;
    m_piece = PieceSize(static_cast<std::size_t>(xcb_get_maximum_request_length(m_connection)) * 4);
    return true;
}

bool Keeper::CreateWindow()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(m_setup).data;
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
    return true;
}

Reply<xcb_generic_event_t> Keeper::NextQueuedEvent()
{
    if (!m_setAside.empty()) {
        Reply<xcb_generic_event_t> event = std::move(m_setAside.front());
        m_setAside.pop_front();
        return event;
    }
    return Owned(xcb_poll_for_event(m_connection));
}

// The X server's time now, read from the PropertyNotify of a property written on our own window:
// ICCCM asks for a real time, never CurrentTime, when a selection is taken. CurrentTime when the
// server has not told it by the deadline.
xcb_timestamp_t Keeper::ServerTime()
{
    const uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_atoms[NetWmPid],
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    const std::int64_t deadline = NowMs() + kServerAnswerMs;
    while (auto event = AwaitEvent(m_connection, deadline)) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        // A PropertyNotify that another client sent proves nothing about the time.
        if (event->response_type == XCB_PROPERTY_NOTIFY && notify->window == m_window &&
            notify->atom == m_atoms[NetWmPid])
            return notify->time;
        m_setAside.push_back(std::move(event)); // readers are answered right after
    }
    return XCB_CURRENT_TIME;
}

// The selection's owner as the server has it; None when it does not say by the deadline.
xcb_window_t Keeper::SelectionOwner(xcb_atom_t selection)
{
    const auto owner = Await<xcb_get_selection_owner_reply_t>(
        m_connection, xcb_get_selection_owner(m_connection, selection).sequence,
        NowMs() + kServerAnswerMs);
    return owner ? owner->owner : XCB_NONE;
}

void Keeper::Run()
{
    if (Connect() && CreateWindow())
        Serve();
    // What the last event called for (the end of a reader's transfer, an answer) must reach the
    // server before the connection closes: the server drops what it has not read of a connection
    // that is gone, and that reader would wait for good. A round trip makes sure it has read it.
    AwaitSync(m_connection, NowMs() + kServerAnswerMs);
}

void Keeper::Serve()
{
    for (;;) {
        while (const auto event = NextQueuedEvent()) {
            if (!Handle(*event))
                return;
        }
        if (Done())
            return;
        if (xcb_connection_has_error(m_connection) != 0)
            return; // the display has gone, and the clipboard with it
        xcb_flush(m_connection);

        pollfd ready[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0},
                           {m_channel, POLLIN, 0}};
        std::optional<std::int64_t> deadline = m_transfers.NextDeadline();
        if (m_answerDue && (!deadline || *m_answerDue < *deadline))
            deadline = m_answerDue;
        const int wait =
            deadline ? static_cast<int>(std::max<std::int64_t>(0, *deadline - NowMs())) : -1;
        if (poll(ready, m_channel >= 0 ? 2 : 1, wait) < 0 && errno != EINTR)
            return;
        if (m_channel >= 0 && ready[1].revents != 0 && !ReadChannel())
            return;
        const std::int64_t now = NowMs();
        Unwatch(m_transfers.Expire(now));
        if (m_answerDue && *m_answerDue <= now)
            m_answerDue.reset(); // a manager that never answers is not waited for
    }
}

// Another program owns the clipboard (or the manager has the text), every reader has had its text,
// and a manager that was asked has answered. Xfce's manager writes to the keeper's window after it
// has taken the clipboard and dies of the error if the window has gone by then, losing the text.
bool Keeper::Done() const
{
    return (m_lost || m_saved) && m_transfers.Size() == 0 && !m_answerDue;
}

// Reads what the strip sent, a slice at a time. False when the keeper has nothing (more) to keep.
bool Keeper::ReadChannel()
{
    for (std::size_t taken = 0; taken < kChannelSlice;) {
        const std::span<char> space = m_receiver.Space();
        if (space.empty())
            return EndChannel(); // no memory for this text: the one it has stays served
        const ssize_t got = read(m_channel, space.data(), space.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0)
            return EndChannel();
        taken += static_cast<std::size_t>(got);
        if (!m_receiver.Received(static_cast<std::size_t>(got)))
            return EndChannel(); // nothing after a broken message can be trusted
        if (std::optional<TextBlock> text = m_receiver.TakeText()) {
            const bool owns = TakeText(std::move(*text));
            const char answer = owns ? channel::kKeeperOwns : channel::kKeeperFailed;
            if (send(m_channel, &answer, 1, MSG_NOSIGNAL) != 1 && !m_owning)
                return false;
            if (!owns)
                return false;
        }
    }
    return true;
}

// The strip has ended, or its channel can no longer be read: a text it was still sending is
// dropped. What it copied before stays served, and a clipboard manager is offered it. False when
// there is nothing to keep.
bool Keeper::EndChannel()
{
    m_receiver.Drop();
    close(m_channel);
    m_channel = -1;
    if (!m_owning)
        return m_lost; // nothing to keep, once the last transfers are done
    OfferToManager();
    return true;
}

bool Keeper::TakeText(TextBlock text)
{
    // The readers of the previous text get no more of it.
    Unwatch(m_transfers.Clear());
    m_text = std::make_shared<const TextBlock>(std::move(text));
    m_latin1.reset();
    const xcb_timestamp_t time = ServerTime();
    if (time == XCB_CURRENT_TIME)
        return false;
    xcb_set_selection_owner(m_connection, m_window, m_atoms[Clipboard], time);
    if (SelectionOwner(m_atoms[Clipboard]) != m_window)
        return false;
    const std::int64_t now = NowMs();
    if (!m_owning) {
        m_firstOwned = time;
        m_firstOwnedMs = now;
    }
    m_owning = true;
    m_lost = false;
    m_ownedSince = time;
    m_ownedSinceMs = now;
    return true;
}

// A clipboard manager, where one runs, is asked to save the text (the freedesktop.org clipboard
// manager protocol); once it has, it holds the clipboard and the keeper is no longer needed.
// A manager that never answers leaves the keeper serving.
void Keeper::OfferToManager()
{
    if (SelectionOwner(m_atoms[ClipboardManager]) == XCB_NONE)
        return;
    const xcb_atom_t saved[] = {m_atoms[Utf8String], m_atoms[TextPlain], XCB_ATOM_STRING,
                                m_atoms[Text]};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_atoms[SavedTargets],
                        XCB_ATOM_ATOM, 32, std::size(saved), saved);
    xcb_convert_selection(m_connection, m_window, m_atoms[ClipboardManager], m_atoms[SaveTargets],
                          m_atoms[SavedTargets], m_ownedSince);
    m_answerDue = NowMs() + kManagerAnswerMs;
    xcb_flush(m_connection);
}

// False when the keeper's work is over.
bool Keeper::Handle(const xcb_generic_event_t& event)
{
    // Events other clients send have this bit set; the keeper still answers their
    // SelectionRequests, as every owner does.
    switch (event.response_type & 0x7F) {
    case 0: {
        // A reader's window that has gone (or never was) takes its transfers with it.
        const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
        if (error.error_code == XCB_WINDOW)
            m_transfers.ForgetWindow(error.resource_id);
        return true;
    }
    case XCB_SELECTION_REQUEST:
        Answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        return true;
    case XCB_SELECTION_CLEAR:
        // Only the server can say that the keeper has lost the clipboard: any client can send
        // an event that looks like its SelectionClear.
        if (event.response_type == XCB_SELECTION_CLEAR)
            Cleared(reinterpret_cast<const xcb_selection_clear_event_t&>(event));
        return !Done();
    case XCB_PROPERTY_NOTIFY:
        // Only a property the reader has really deleted makes room for the next piece, and only
        // a window that has really gone ends its transfers: a reader's window is anyone's to name.
        if (event.response_type == XCB_PROPERTY_NOTIFY)
            Continue(reinterpret_cast<const xcb_property_notify_event_t&>(event));
        return true;
    case XCB_DESTROY_NOTIFY:
        if (event.response_type == XCB_DESTROY_NOTIFY)
            m_transfers.ForgetWindow(
                reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        return true;
    case XCB_SELECTION_NOTIFY: {
        // The manager's answer: it has the text, or it has refused it and the keeper serves on.
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
        if (m_answerDue && notify.requestor == m_window &&
            notify.selection == m_atoms[ClipboardManager] &&
            notify.target == m_atoms[SaveTargets] &&
            (notify.property == m_atoms[SavedTargets] || notify.property == XCB_NONE)) {
            m_answerDue.reset();
            m_saved = notify.property != XCB_NONE;
        }
        return !Done();
    }
    default:
        return true;
    }
}

// Another program has copied something, or the clipboard manager has taken ours. Readers that are
// being sent the text in pieces still get all of it.
void Keeper::Cleared(const xcb_selection_clear_event_t& clear)
{
    if (!m_owning || clear.owner != m_window || clear.selection != m_atoms[Clipboard])
        return;
    // A clear from before the keeper took the clipboard again is past (ICCCM 2.2); one from the
    // same millisecond cannot be told apart by its time, so the server is asked who owns it.
    if (!NotBefore(clear.time, m_ownedSince, NowMs() - m_ownedSinceMs) ||
        SelectionOwner(m_atoms[Clipboard]) == m_window)
        return;
    m_owning = false;
    m_lost = true;
}

// The keeper's own windows are no reader's: writing to them, or watching them for a reader, would
// change what the keeper itself relies on (the events of its window).
bool Keeper::Ours(xcb_window_t window) const
{
    return (window & ~m_setup->resource_id_mask) == m_setup->resource_id_base;
}

void Keeper::Answer(const xcb_selection_request_event_t& request)
{
    if (request.requestor == XCB_NONE || Ours(request.requestor))
        return; // a request from nobody; nobody to answer
    // Readers of the oldest kind name no property: the target names it then.
    const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    bool answered = false;
    // ICCCM: a request made before the keeper took the clipboard is refused.
    if (m_owning && request.selection == m_atoms[Clipboard] &&
        (request.time == XCB_CURRENT_TIME ||
         NotBefore(request.time, m_firstOwned, NowMs() - m_firstOwnedMs))) {
        answered = request.target == m_atoms[Multiple]
                       ? request.property != XCB_NONE &&
                             ConvertMultiple(request.requestor, request.property)
                       : Convert(request.requestor, request.target, property, nullptr);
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

// One target into one property; a MULTIPLE's pairs count against its budget.
bool Keeper::Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property,
                     MultipleBudget* budget)
{
    if (target == m_atoms[Targets]) {
        // No text/plain;charset=utf-8 (see below).
        const xcb_atom_t targets[] = {m_atoms[Targets],    m_atoms[Multiple],  m_atoms[Timestamp],
                                      m_atoms[Utf8String], m_atoms[TextPlain], XCB_ATOM_STRING,
                                      m_atoms[Text]};
        if (budget && !budget->Spend(sizeof targets))
            return false;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
                            32, std::size(targets), targets);
        return true;
    }
    if (target == m_atoms[Timestamp]) {
        if (budget && !budget->Spend(sizeof m_ownedSince))
            return false;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &m_ownedSince);
        return true;
    }
    // Plain text/plain is UTF-8 here, as it is from Qt. text/plain;charset=utf-8 is refused, as
    // Qt refuses it: GTK asks for it first, offered or not, and turns CR LF into LF when it gets
    // it; refused, it asks for UTF8_STRING and keeps the bytes as they were copied.
    const bool utf8 = target == m_atoms[Utf8String] || target == m_atoms[TextPlain];
    if (!utf8 && target != XCB_ATOM_STRING && target != m_atoms[Text])
        return false;
    // The whole text counts, also when it goes in pieces: the reader can take them all.
    if (budget && !budget->Spend(m_text->Size()))
        return false;
    return utf8 ? Send(requestor, property, target, m_text) : ConvertText(requestor, property);
}

// STRING and TEXT: the Latin-1 form, made only for a reader that can take it.
bool Keeper::ConvertText(xcb_window_t requestor, xcb_atom_t property)
{
    // A large form is made only for a reader that can be served it in pieces.
    const bool watched =
        m_text->Size() > m_piece && m_latin1.expired() && !m_transfers.Watches(requestor);
    if (watched && !Watch(requestor))
        return false;
    const Bytes latin1 = Latin1();
    const bool sent = latin1 && Send(requestor, property, XCB_ATOM_STRING, latin1, watched);
    if (watched)
        Unwatch({requestor});
    return sent;
}

// MULTIPLE (ICCCM 2.6.2): the reader's whole list of (target, property) pairs, each converted
// in turn within the request's budget; a pair that cannot be has its property replaced by None
// in the list.
bool Keeper::ConvertMultiple(xcb_window_t requestor, xcb_atom_t property)
{
    const auto reply = Await<xcb_get_property_reply_t>(
        m_connection,
        xcb_get_property(m_connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         kMostMultipleValues)
            .sequence,
        NowMs() + kServerAnswerMs);
    if (!reply)
        return false;
    const std::span<const std::uint32_t> values(
        static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())),
        reply->format == 32
            ? static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4
            : 0);
    std::optional<std::vector<std::uint32_t>> pairs =
        MultiplePairs(reply->format, values, reply->bytes_after);
    if (!pairs)
        return false;
    MultipleBudget budget(m_text->Size());
    const bool refused =
        ConvertPairs(*pairs, property, m_atoms[Multiple], [&](xcb_atom_t target, xcb_atom_t into) {
            return Convert(requestor, target, into, &budget);
        });
    if (refused) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, reply->type,
                            32, static_cast<uint32_t>(pairs->size()), pairs->data());
    }
    return true;
}

// Watched: the caller has just watched the requestor's window.
bool Keeper::Send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, Bytes data,
                  bool watched)
{
    if (data->Size() <= m_piece) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            static_cast<uint32_t>(data->Size()), data->Data());
        return true;
    }
    // INCR: the property first holds the size; each time the reader deletes it, the next piece
    // follows. A reader whose window cannot be watched would never be finished: it gets nothing.
    if (!watched && !m_transfers.Watches(requestor) && !Watch(requestor))
        return false;
    const auto size = static_cast<uint32_t>(data->Size());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, m_atoms[Incr], 32,
                        1, &size);
    if (const std::optional<std::uint32_t> ended =
            m_transfers.Start(requestor, property, type, std::move(data), m_piece, NowMs()))
        Unwatch({*ended});
    return true;
}

void Keeper::Continue(const xcb_property_notify_event_t& event)
{
    if (event.state != XCB_PROPERTY_DELETE)
        return;
    const std::optional<TransferTable::Piece> piece =
        m_transfers.Next(event.window, event.atom, NowMs());
    if (!piece)
        return;
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, event.window, event.atom, piece->type,
                        8, static_cast<uint32_t>(piece->bytes.size()), piece->bytes.data());
    if (piece->bytes.empty())
        Unwatch({event.window});
}

// Nothing when there is no memory for it: the reader is refused, the others go on.
Bytes Keeper::Latin1()
{
    if (Bytes shared = m_latin1.lock())
        return shared;
    std::optional<TextBlock> latin1 = ToLatin1(m_text->View());
    if (!latin1)
        return nullptr;
    Bytes made = std::make_shared<const TextBlock>(std::move(*latin1));
    m_latin1 = made;
    return made;
}

// Checked: a window that does not exist is known at once, not when its transfer stalls.
bool Keeper::Watch(xcb_window_t requestor)
{
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(m_connection, requestor, XCB_CW_EVENT_MASK, &events);
    if (!AwaitSync(m_connection, NowMs() + kServerAnswerMs)) {
        xcb_discard_reply(m_connection, cookie.sequence);
        return false;
    }
    return !Owned(xcb_request_check(m_connection, cookie));
}

void Keeper::Unwatch(const std::vector<std::uint32_t>& windows)
{
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    for (const std::uint32_t window : windows) {
        if (!m_transfers.Watches(window))
            xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &none);
    }
}

// The keeper outlives the strip and whatever started it: its own session, no working folder it
// could keep busy, no terminal, and no descriptors but its channel.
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
    close_range(channel::kClipboardKeeperDescriptor + 1, ~0U, 0);
}

} // namespace

bool IsClipboardKeeperStart(int argc, char** argv)
{
    if (argc != 1 || std::strcmp(argv[0], channel::kClipboardKeeperName) != 0)
        return false;
    struct stat channel {};
    return fstat(channel::kClipboardKeeperDescriptor, &channel) == 0 && S_ISSOCK(channel.st_mode);
}

int RunClipboardKeeper()
{
#if defined(__GLIBC__)
    // A text's forms come and go with the readers that ask for them; a fixed threshold hands
    // every large one straight back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const int channel = channel::kClipboardKeeperDescriptor;
    Detach();
    fcntl(channel, F_SETFD, FD_CLOEXEC);
    fcntl(channel, F_SETFL, fcntl(channel, F_GETFL) | O_NONBLOCK);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    int status = 1;
    if (xcb_connection_has_error(connection) == 0) {
        Keeper keeper(connection, channel);
        keeper.Run();
        status = 0;
    }
    xcb_disconnect(connection);
    return status;
}

} // namespace pastewren::keeper
