// X11: the clipboard's text lives in the program that copied it, and reading it means asking that
// program and waiting for its answer. Qt's clipboard waits on the window's thread, up to seconds
// for a program that is hung or stopped; here a thread of the reader's own asks on a connection
// of its own, and the window's thread hears the answer when it comes.
#include "platform/clipboardreader.h"

#include "platform/nativeplatform.h"
#include "rules/libraryrules.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pastewren::native {

namespace {

using Clock = std::chrono::steady_clock;
using Answer = std::function<void(const ClipboardAnswer&)>;

// How long the clipboard's owner may go without a sign of life: a program that answers at all
// answers within milliseconds. A large text that is still arriving, piece by piece, is waited for
// however long it takes.
constexpr auto kOwnerSilence = std::chrono::seconds(2);

// A property is read in one request: a piece of the text, or the whole of it.
constexpr uint32_t kLongestRead = uint32_t(kLargestLibraryFile / 4 + 1);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

ClipboardAnswer TextAnswer(QString text)
{
    return {ClipboardAnswer::Kind::Text, std::move(text)};
}

const ClipboardAnswer kNotAnswered{ClipboardAnswer::Kind::NotAnswered, QString()};
const ClipboardAnswer kTooLarge{ClipboardAnswer::Kind::TooLarge, QString()};

// One reading of the clipboard at a time, on the reader's thread: its connection and the window
// the owner hands the text to, kept from one reading to the next.
class Requestor {
public:
    Requestor(int wake, const std::atomic<bool>& stopping) : m_wake(wake), m_stopping(stopping) {}
    ~Requestor() { Disconnect(); }
    Requestor(const Requestor&) = delete;
    Requestor& operator=(const Requestor&) = delete;

    ClipboardAnswer Read()
    {
        if (!m_connection && !Connect())
            return kNotAnswered;
        m_abandoned = false;
        const ClipboardAnswer answer = Convert();
        // An owner that answers after all must find no window to answer to, so that what it
        // sends late is never taken for the next reading's text.
        if (m_abandoned)
            Disconnect();
        return answer;
    }

    // Waits until the reader is woken; the events of the connection meanwhile are the late
    // answers of owners given up on, and are dropped.
    void Idle()
    {
        Await([](const xcb_generic_event_t&) { return false; }, Clock::time_point::max());
    }

private:
    bool Connect()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            Disconnect();
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0) {
            Disconnect();
            return false;
        }
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &events);
        const char* const names[] = {"CLIPBOARD", "UTF8_STRING", "INCR", "_PASTEWREN_CLIPBOARD"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] =
                xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t* const atoms[] = {&m_clipboard, &m_utf8String, &m_incr, &m_property};
        bool interned = true;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const auto reply = Owned(xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
            interned = interned && reply;
            *atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        if (!interned)
            Disconnect();
        return interned;
    }

    void Disconnect()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    ClipboardAnswer Convert()
    {
        // The owner is asked with a time of the server's own, taken from the property change
        // that making the property empty causes: an owner compares it with the time it took
        // the clipboard, and the answer names it.
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, m_property,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        const auto stamp = Await(
            [this](const xcb_generic_event_t& event) {
                return IsPropertyChange(event, XCB_PROPERTY_NEW_VALUE);
            },
            Clock::now() + kOwnerSilence);
        if (!stamp)
            return GiveUp();
        const xcb_timestamp_t time =
            reinterpret_cast<const xcb_property_notify_event_t*>(stamp.get())->time;
        // UTF-8 first; an older program may offer only Latin-1.
        for (const xcb_atom_t target : {m_utf8String, xcb_atom_t(XCB_ATOM_STRING)}) {
            xcb_delete_property(m_connection, m_window, m_property);
            xcb_convert_selection(m_connection, m_window, m_clipboard, target, m_property, time);
            xcb_flush(m_connection);
            const auto notified = Await(
                [&](const xcb_generic_event_t& event) {
                    if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                        return false;
                    const auto& notify =
                        reinterpret_cast<const xcb_selection_notify_event_t&>(event);
                    return notify.requestor == m_window && notify.selection == m_clipboard &&
                           notify.target == target && notify.time == time;
                },
                Clock::now() + kOwnerSilence);
            if (!notified)
                return GiveUp();
            // None: the owner does not offer the text in this form, or there is no owner.
            if (reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())->property !=
                XCB_ATOM_NONE)
                return Take(target);
        }
        return TextAnswer(QString());
    }

    // Reads the text the owner has put in the property, deleting it: for a large text, the
    // deletion asks for its first piece.
    ClipboardAnswer Take(xcb_atom_t target)
    {
        const auto reply = TakeProperty();
        if (!reply)
            return GiveUp();
        if (reply->type == m_incr) {
            // Its value is at least the size of the text to come.
            if (reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) >
                    kLargestLibraryFile) {
                m_abandoned = true;
                return kTooLarge;
            }
            return TakePieces(target);
        }
        const int length = xcb_get_property_value_length(reply.get());
        if (reply->bytes_after > 0 || length > kLargestLibraryFile) {
            xcb_delete_property(m_connection, m_window, m_property);
            xcb_flush(m_connection);
            return kTooLarge;
        }
        return Decoded(target, reply.get(), QByteArray());
    }

    // A large text comes in pieces, each put in the property once the last was deleted, until
    // an empty one.
    ClipboardAnswer TakePieces(xcb_atom_t target)
    {
        QByteArray bytes;
        for (;;) {
            const auto changed = Await(
                [this](const xcb_generic_event_t& event) {
                    return IsPropertyChange(event, XCB_PROPERTY_NEW_VALUE);
                },
                Clock::now() + kOwnerSilence);
            if (!changed)
                return GiveUp();
            const auto piece = TakeProperty();
            if (!piece)
                return GiveUp();
            const int length = xcb_get_property_value_length(piece.get());
            if (length == 0 || piece->format != 8)
                return Decoded(target, nullptr, bytes);
            if (piece->bytes_after > 0 || bytes.size() + length > kLargestLibraryFile) {
                // The rest is not asked for: the owner gives up once the window is gone.
                m_abandoned = true;
                return kTooLarge;
            }
            bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
        }
    }

    Reply<xcb_get_property_reply_t> TakeProperty()
    {
        return Owned(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 1, m_window, m_property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestRead),
                                   nullptr));
    }

    ClipboardAnswer Decoded(xcb_atom_t target, const xcb_get_property_reply_t* whole,
                            QByteArray bytes)
    {
        if (whole) {
            // Text is bytes; anything else in its place is no text.
            if (whole->format != 8)
                return TextAnswer(QString());
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(whole)),
                               xcb_get_property_value_length(whole));
        }
        // Some programs end the text with a zero byte, as C strings end: no part of what was
        // copied.
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        return TextAnswer(target == m_utf8String ? QString::fromUtf8(bytes)
                                                 : QString::fromLatin1(bytes));
    }

    ClipboardAnswer GiveUp()
    {
        m_abandoned = true;
        return kNotAnswered;
    }

    bool IsPropertyChange(const xcb_generic_event_t& event, uint8_t state) const
    {
        if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return change.window == m_window && change.atom == m_property && change.state == state;
    }

    // The first event `wanted` takes; nothing once the deadline has passed, the connection has
    // broken or the reader stops. Without a deadline, it returns once the reader is woken.
    template <typename Wanted>
    Reply<xcb_generic_event_t> Await(Wanted wanted, Clock::time_point deadline)
    {
        for (;;) {
            if (m_connection) {
                while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                    auto owned = Owned(event);
                    if (wanted(*owned))
                        return owned;
                }
                if (xcb_connection_has_error(m_connection)) {
                    m_abandoned = true;
                    return Owned<xcb_generic_event_t>(nullptr);
                }
            }
            if (m_stopping)
                return Owned<xcb_generic_event_t>(nullptr);
            int timeout = -1;
            if (deadline != Clock::time_point::max()) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0)
                    return Owned<xcb_generic_event_t>(nullptr);
                timeout = int(std::min<long long>(left.count() + 1, INT_MAX));
            }
            pollfd ready[2] = {{m_wake, POLLIN, 0}, {-1, POLLIN, 0}};
            if (m_connection)
                ready[1].fd = xcb_get_file_descriptor(m_connection);
            const int got = ::poll(ready, m_connection ? 2 : 1, timeout);
            if (got < 0 && errno != EINTR)
                return Owned<xcb_generic_event_t>(nullptr);
            if (got > 0 && (ready[0].revents & POLLIN)) {
                char drained[64];
                while (::read(m_wake, drained, sizeof drained) > 0) {
                }
                // Woken for a new question, which a reading under way answers too, or to stop.
                if (deadline == Clock::time_point::max())
                    return Owned<xcb_generic_event_t>(nullptr);
            }
        }
    }

    const int m_wake;
    const std::atomic<bool>& m_stopping;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8String = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    bool m_abandoned = false;
};

} // namespace

struct ClipboardReader::Reading {
    Reading()
    {
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
            wake[0] = wake[1] = -1;
    }

    ~Reading()
    {
        stopping = true;
        Wake();
        if (worker.joinable())
            worker.join();
        for (const int end : wake)
            if (end >= 0)
                ::close(end);
    }

    void Wake()
    {
        const char byte = 0;
        // A full pipe wakes the reader all the same.
        if (wake[1] >= 0 && ::write(wake[1], &byte, 1) < 0) {
        }
    }

    void Run()
    {
        Requestor requestor(wake[0], stopping);
        for (;;) {
            bool idle = true;
            {
                const std::lock_guard lock(mutex);
                if (stopping)
                    return;
                idle = waiting.empty();
            }
            if (idle) {
                requestor.Idle();
                continue;
            }
            const ClipboardAnswer answer = requestor.Read();
            // Whoever asked while this reading was under way is answered by it too: the menu
            // that was just opened, and the item chosen from it.
            std::vector<Answer> answered;
            {
                const std::lock_guard lock(mutex);
                if (stopping)
                    return;
                answered.swap(waiting);
            }
            for (Answer& each : answered)
                QMetaObject::invokeMethod(
                    &context, [each = std::move(each), answer] { each(answer); },
                    Qt::QueuedConnection);
        }
    }

    // Lives on the asking thread: the answers are delivered there, and none once it is gone.
    QObject context;
    int wake[2] = {-1, -1};
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<Answer> waiting;
    std::thread worker;
};

ClipboardReader::ClipboardReader() : m_reading(std::make_unique<Reading>()) {}

ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::Ask(std::function<void(const ClipboardAnswer&)> answer)
{
    // Elsewhere (a Wayland session of its own) the toolkit's clipboard is all there is.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || m_reading->wake[0] < 0) {
        QString text = ClipboardText();
        if (text.size() > kLargestLibraryFile)
            return answer(kTooLarge);
        return answer(TextAnswer(std::move(text)));
    }
    {
        const std::lock_guard lock(m_reading->mutex);
        m_reading->waiting.push_back(std::move(answer));
    }
    if (!m_reading->worker.joinable())
        m_reading->worker = std::thread([reading = m_reading.get()] { reading->Run(); });
    m_reading->Wake();
}

} // namespace pastewren::native
