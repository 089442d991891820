// The channel that `pastewren --pick` reaches the running strip through, POSIX side: the
// requests and their bytes, one listening strip per program folder and user, what is left by a
// strip that was killed, clients that stall, send garbage or come by the thousand, and folders
// that are not the user's alone. Run as an unprivileged user (tests/run-unprivileged.sh), where
// folder ownership matters.
#include "pick/pickclient.h"
#include "pick/picklistener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace pastewren;
using namespace std::chrono_literals;

// Declaring these as metatypes lets them serve as QTest columns; PickTarget is also registered in
// initTestCase so QSignalSpy can hold it and give it back through value<PickTarget>().
Q_DECLARE_METATYPE(pastewren::PickTarget)
Q_DECLARE_METATYPE(pastewren::pickmessage::Reading)
Q_DECLARE_METATYPE(pastewren::PickDelivery)

namespace {

// The program folder with a space in its name is the default for Listen, Deliver, SocketPath and
// LockPath. The channel's name is derived from it, so a strip and a sender given the same folder
// meet on the same socket.
const std::string kProgramFolder = "/opt/Pastewren copy";

// A plain client of the channel's socket, as any program of the user's could be.
class RawClient {
public:
    // Connects, giving the listener's event loop a turn while its queue of connections is full.
    explicit RawClient(const QByteArray& socketPath)
    {
        // The address is zeroed first, so the copied path is followed by a NUL whenever it is
        // shorter than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
        // This makes up to 500 attempts about 1 ms apart. A nonblocking connect fails at once
        // while the listener's queue of connections is full, and running events between attempts
        // lets the listener in this same thread accept some of them and free places.
        for (int attempt = 0; attempt < 500; ++attempt) {
            // SOCK_NONBLOCK keeps connect from blocking the one thread that must also run the
            // listener; SOCK_CLOEXEC keeps the descriptor out of forked children.
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                return;
            ::close(m_fd);
            // When every attempt fails, m_fd stays at -1, which is what Connected reports.
            m_fd = -1;
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    // Copying is deleted so that exactly one object closes each descriptor.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool Connected() const { return m_fd >= 0; }
    // MSG_NOSIGNAL turns a send to a peer that has closed into an error rather than a SIGPIPE that
    // would end the test. QCOMPARE requires the whole request to go out in one call.
    void Send(const QByteArray& bytes)
    {
        QCOMPARE(::send(m_fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL),
                 bytes.size());
    }
    // What the strip has answered so far, and whether it has closed the connection.
    QByteArray answer;
    // Reads everything available without waiting and appends it to answer. It returns true only
    // when recv reports an orderly close (0). When nothing is ready, recv returns -1 and this
    // returns false, so callers poll it with QTRY_VERIFY.
    bool Closed()
    {
        char buffer[64];
        for (;;) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0)
                answer.append(buffer, got);
            else
                return got == 0;
        }
    }

private:
    int m_fd = -1;
};

// Counts this process's open descriptors by listing /proc/self/fd, so this works on Linux only. It
// is used only to compare a count before a flood of connections with a count after it.
int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

// The decoding, encoding, naming and timing slots call pickmessage alone. From
// requestReachesTheListeningStrip on, the slots claim real channels, under a private
// XDG_RUNTIME_DIR that init makes afresh for each test.
class TestPickChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void decode_data();
    void decode();
    void decodeCopy_data();
    void decodeCopy();
    void decodePaste_data();
    void decodePaste();
    void copyOutcomes_data();
    void copyOutcomes();
    void copyRequestIsAnsweredWithItsOutcome_data();
    void copyRequestIsAnsweredWithItsOutcome();
    void tooLate_data();
    void tooLate();
    void channelNames();
    void sessionDisplays_data();
    void sessionDisplays();

    // These slots need sockets and threads: a sender runs on another thread while this thread's
    // event loop serves the listener.
    void requestReachesTheListeningStrip_data();
    void requestReachesTheListeningStrip();
    void aTemporaryFolderMadeByAnother();
    void oneStripListensPerFolder();
    void filesRemovedWhileTheStripRuns_data();
    void filesRemovedWhileTheStripRuns();
    void socketOfAKilledStripIsReplaced();
    void actedOnNowOrNever_data();
    void actedOnNowOrNever();
    void actsOnlyOnWhatItCanActOnNow_data();
    void actsOnlyOnWhatItCanActOnNow();
    void stalledClientsDoNotHoldUpTheNext_data();
    void stalledClientsDoNotHoldUpTheNext();
    void aThousandConnectionsLeaveNothingBehind();
    void folderNotTheUsersAloneIsRefused_data();
    void folderNotTheUsersAloneIsRefused();

private:
    // Delivers a request from another thread, as another program does, while this one's event
    // loop runs.
    // `busyMs` holds this one's event loop up first, as a strip that is frozen or busy.
    PickDelivery Deliver(PickTarget target, QString* problem = nullptr,
                         const std::string& folder = kProgramFolder, int busyMs = 0);
    // Returns null, after a warning, when the channel cannot be claimed, so callers check it with
    // QVERIFY.
    std::unique_ptr<PickListener> Listen(const std::string& folder = kProgramFolder);
    // Builds the socket's path the same way the strip names it, from the current runtime folder
    // and display; it is valid only while XDG_RUNTIME_DIR points at m_runtime.
    QByteArray SocketPath(const std::string& folder = kProgramFolder) const;
    // The lock file sits beside the socket, with ".lock" in place of ".socket".
    QByteArray LockPath(const std::string& folder = kProgramFolder) const
    {
        QByteArray path = SocketPath(folder);
        // sizeof ".socket" counts the terminating NUL, so subtracting one chops exactly the seven
        // characters of the suffix.
        return path.chopped(int(sizeof ".socket") - 1) + ".lock";
    }

    // Recreated in init and removed in cleanup, so no socket or lock file is left over from one
    // test to the next.
    std::unique_ptr<QTemporaryDir> m_runtime;
    // TMPDIR as it was at start. It is restored after every test, because some tests point TMPDIR
    // at a folder of their own.
    QByteArray m_temporary;
};

void TestPickChannel::initTestCase()
{
    m_temporary = qgetenv("TMPDIR");
    // QSignalSpy needs PickTarget registered before it can hold the requested signal's argument.
    qRegisterMetaType<PickTarget>();
}

void TestPickChannel::init()
{
    // A fresh runtime folder is made for each test.
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    // Mode 0700 is needed: folderNotTheUsersAloneIsRefused shows that a runtime folder open to
    // others is refused.
    QVERIFY(QFile::setPermissions(m_runtime->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Both ClaimPickChannel and the delivering functions run in this process and read this
    // variable, so the strip and the sender agree on the folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

void TestPickChannel::cleanup()
{
    // Removing the folder removes any socket and lock file the test left. XDG_RUNTIME_DIR itself
    // is set again by the next init.
    m_runtime.reset();
    qputenv("TMPDIR", m_temporary);
}

PickDelivery TestPickChannel::Deliver(PickTarget target, QString* problem,
                                      const std::string& folder, int busyMs)
{
    // std::launch::async forces a separate thread, with a limit of 5000 ms for the whole delivery.
    // The lambda captures by reference; this function waits for the future before returning.
    auto delivery = std::async(std::launch::async, [&] {
        std::string said;
        const PickDelivery result = DeliverPickRequest(folder, target, 5000, &said);
        return std::make_pair(result, QString::fromStdString(said));
    });
    // Sleeping here blocks this thread's event loop, so the listener cannot read the request for
    // busyMs, as a frozen strip would not.
    std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
    // The future is polled every millisecond, with events run in between, so the listener can
    // accept, read and answer while the sender waits. Calling get() at once would block the
    // listener until the sender's own limit ran out.
    while (delivery.wait_for(1ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    const auto [result, said] = delivery.get();
    if (problem)
        *problem = said;
    return result;
}

std::unique_ptr<PickListener> TestPickChannel::Listen(const std::string& folder)
{
    ClaimedPickChannel claimed;
    std::string problem;
    // A claim that reports Listening but holds nothing counts as a failure too.
    if (ClaimPickChannel(folder, &claimed, &problem) != PickClaim::Listening || !claimed.Held()) {
        qWarning("not listening: %s", problem.c_str());
        return nullptr;
    }
    // The listener takes over the claimed channel by move.
    auto listener = std::make_unique<PickListener>(std::move(claimed));
    // Every listener that tests get from here has had Watch called on it before it is returned.
    listener->Watch();
    return listener;
}

QByteArray TestPickChannel::SocketPath(const std::string& folder) const
{
    // DISPLAY and WAYLAND_DISPLAY are read as they stand in the test's environment; either may be
    // null, which SessionDisplay accepts, as sessionDisplays shows.
    const std::string display =
        pickmessage::SessionDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // The socket lies in a pastewren folder under the runtime folder, named "pick-" plus the
    // channel name plus ".socket".
    return QFile::encodeName(m_runtime->path()) + "/pastewren/pick-" +
           QByteArray::fromStdString(pickmessage::ChannelName(folder, display)) + ".socket";
}

// A request reads "pastewren-pick/2 <target> <milliseconds>" ending in a line feed. For Complete
// rows, the last two columns give what must be decoded; for the other rows they are not used.
void TestPickChannel::decode_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<pickmessage::Reading>("reading");
    QTest::addColumn<PickTarget>("target");
    QTest::addColumn<quint64>("sentMs");

    using R = pickmessage::Reading;
    const auto templates = PickTarget::Templates;
    const auto snippets = PickTarget::Snippets;
    QTest::newRow("templates") << QByteArray("pastewren-pick/2 templates 123456\n") << R::Complete
                               << templates << quint64(123456);
    QTest::newRow("snippets") << QByteArray("pastewren-pick/2 snippets 7\n") << R::Complete
                              << snippets << quint64(7);
    QTest::newRow("sent at the clock's start")
        << QByteArray("pastewren-pick/2 snippets 0\n") << R::Complete << snippets << quint64(0);
    // This is the largest quint64 value. The row "a time past the clock's end" adds one to it and
    // expects Garbage.
    QTest::newRow("the latest time there is")
        << QByteArray("pastewren-pick/2 templates 18446744073709551615\n") << R::Complete
        << templates << quint64(18446744073709551615u);
    // These rows go through Encode, so what the sender writes must decode back to the same target
    // and time.
    const auto sent = [](PickTarget target, quint64 at) {
        return QByteArray::fromStdString(pickmessage::Encode(target, at));
    };
    QTest::newRow("as sent for templates")
        << sent(templates, 99) << R::Complete << templates << quint64(99);
    QTest::newRow("as sent for snippets, the latest time")
        << sent(snippets, 18446744073709551615u) << R::Complete << snippets
        << quint64(18446744073709551615u);

    // Incomplete rows are proper prefixes of a valid request: more bytes could still complete
    // them.
    QTest::newRow("nothing yet") << QByteArray() << R::Incomplete << templates << quint64(0);
    QTest::newRow("part of the words")
        << QByteArray("pastewren-pi") << R::Incomplete << templates << quint64(0);
    QTest::newRow("a target's first letters")
        << QByteArray("pastewren-pick/2 snip") << R::Incomplete << templates << quint64(0);
    QTest::newRow("all but the time")
        << QByteArray("pastewren-pick/2 snippets ") << R::Incomplete << templates << quint64(0);
    QTest::newRow("all but the line feed")
        << QByteArray("pastewren-pick/2 snippets 12") << R::Incomplete << templates << quint64(0);

    // Garbage rows can no longer become a valid request. Among them are a wrong version, an
    // unknown target, numbers not in their one plain form (signed, leading zero), a value past 64
    // bits, CR, a zero byte, or bytes after the line feed.
    QTest::newRow("another program's words")
        << QByteArray("GET / HTTP/1.0\r\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("an older version, undated")
        << QByteArray("pastewren-pick/1 templates\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("unknown target")
        << QByteArray("pastewren-pick/2 folders 1\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("no time") << QByteArray("pastewren-pick/2 templates \n") << R::Garbage
                             << templates << quint64(0);
    QTest::newRow("a time in other words")
        << QByteArray("pastewren-pick/2 templates now\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("a signed time")
        << QByteArray("pastewren-pick/2 templates -5\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("a leading zero")
        << QByteArray("pastewren-pick/2 templates 012\n") << R::Garbage << templates << quint64(0);
    QTest::newRow("a time past the clock's end")
        << QByteArray("pastewren-pick/2 templates 18446744073709551616\n") << R::Garbage
        << templates << quint64(0);
    // Forty nines and no line feed are already Garbage, so Decode must reject the overflow as the
    // digits arrive rather than wait for the end of the line.
    QTest::newRow("a time of endless digits")
        << QByteArray("pastewren-pick/2 templates ") + QByteArray(40, '9') << R::Garbage
        << templates << quint64(0);
    QTest::newRow("a request twice")
        << QByteArray("pastewren-pick/2 templates 1\npastewren-pick/2 templates 1\n") << R::Garbage
        << templates << quint64(0);
    QTest::newRow("more after the request")
        << QByteArray("pastewren-pick/2 templates 1\n ") << R::Garbage << templates << quint64(0);
    QTest::newRow("carriage return")
        << QByteArray("pastewren-pick/2 templates 1\r\n") << R::Garbage << templates << quint64(0);
    // The explicit length of 29 keeps the bytes after the embedded zero, where the plain char*
    // constructor would stop.
    QTest::newRow("a zero byte") << QByteArray("pastewren-pick/2\0templates 1\n", 29) << R::Garbage
                                 << templates << quint64(0);
}

void TestPickChannel::decode()
{
    QFETCH(QByteArray, received);
    QFETCH(pickmessage::Reading, reading);
    QFETCH(PickTarget, target);
    QFETCH(quint64, sentMs);

    const std::string_view bytes(received.constData(), std::size_t(received.size()));
    // Decoded starts with the other target and a time of 42, so a Decode that left the fields
    // untouched would fail the comparisons below.
    pickmessage::Request decoded{
        target == PickTarget::Templates ? PickTarget::Snippets : PickTarget::Templates, 42, {}};
    QCOMPARE(pickmessage::Decode(bytes, &decoded), reading);
    if (reading == pickmessage::Reading::Complete) {
        QCOMPARE(decoded.target, target);
        QCOMPARE(decoded.sentMs, sentMs);
        // Every complete request in the rows must fit under kLongestRequest, the bound a reader
        // can keep to.
        QVERIFY(bytes.size() < pickmessage::kLongestRequest);
    }
    // A part of what is, or may become, a request is never garbage.
    for (std::size_t cut = 0; cut < bytes.size() && reading != pickmessage::Reading::Garbage; ++cut)
        QCOMPARE(pickmessage::Decode(bytes.substr(0, cut), nullptr),
                 pickmessage::Reading::Incomplete);
}

// A copy request reads "copy-template" or "copy-snippet", then the time, the name's length in
// bytes, a space, the name and a line feed. In "copy-template 12 6 Refund", 12 is the time and 6
// is the byte count of "Refund". The length prefix lets a name hold spaces and line feeds.
void TestPickChannel::decodeCopy_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<pickmessage::Reading>("reading");
    QTest::addColumn<PickTarget>("target");
    QTest::addColumn<QByteArray>("name");

    using R = pickmessage::Reading;
    const auto templates = PickTarget::Templates;
    const auto snippets = PickTarget::Snippets;
    // A name of exactly kLongestName bytes must still be accepted.
    const QByteArray longest(int(pickmessage::kLongestName), 'n');
    // Encoded with a time of 5; only the target and the name are checked for these rows.
    const auto sent = [](PickTarget target, const QByteArray& name) {
        return QByteArray::fromStdString(
            pickmessage::EncodeCopy(target, 5, std::string_view(name.constData(), name.size())));
    };

    QTest::newRow("a template") << QByteArray("pastewren-pick/2 copy-template 12 6 Refund\n")
                                << R::Complete << templates << QByteArray("Refund");
    QTest::newRow("a snippet in a group")
        << QByteArray("pastewren-pick/2 copy-snippet 1 9 Sig/Short\n") << R::Complete << snippets
        << QByteArray("Sig/Short");
    QTest::newRow("as sent, a name of spaces and line feeds")
        << sent(templates, " a\nb \n") << R::Complete << templates << QByteArray(" a\nb \n");
    // The length counts UTF-8 bytes, not characters.
    QTest::newRow("as sent, UTF-8")
        << sent(snippets, "Grüße") << R::Complete << snippets << QByteArray("Grüße");
    QTest::newRow("as sent, the longest name")
        << sent(templates, longest) << R::Complete << templates << longest;

    QTest::newRow("all but the name's length") << QByteArray("pastewren-pick/2 copy-template 12 ")
                                               << R::Incomplete << templates << QByteArray();
    QTest::newRow("part of the name") << QByteArray("pastewren-pick/2 copy-template 12 6 Ref")
                                      << R::Incomplete << templates << QByteArray();
    QTest::newRow("all but the line feed")
        << QByteArray("pastewren-pick/2 copy-template 12 6 Refund") << R::Incomplete << templates
        << QByteArray();

    QTest::newRow("no name") << QByteArray("pastewren-pick/2 copy-template 12\n") << R::Garbage
                             << templates << QByteArray();
    // A length of zero is refused, even though the name itself is well formed.
    QTest::newRow("an empty name") << QByteArray("pastewren-pick/2 copy-template 12 0 \n")
                                   << R::Garbage << templates << QByteArray();
    // A length of 4097 is refused, with the full name and line feed present.
    QTest::newRow("a name longer than any")
        << QByteArray("pastewren-pick/2 copy-template 12 4097 ") + QByteArray(4097, 'n') + "\n"
        << R::Garbage << templates << QByteArray();
    // After the three declared bytes "Ref", a line feed must follow; "und" makes the request
    // garbage.
    QTest::newRow("a name shorter than said")
        << QByteArray("pastewren-pick/2 copy-template 12 3 Refund\n") << R::Garbage << templates
        << QByteArray();
    // A zero byte is refused even inside the declared length; the explicit length of 40 keeps it
    // and what follows.
    QTest::newRow("a zero byte in the name")
        << QByteArray("pastewren-pick/2 copy-template 12 3 a\0b\n", 40) << R::Garbage << templates
        << QByteArray();
    QTest::newRow("a length with a leading zero")
        << QByteArray("pastewren-pick/2 copy-template 12 06 Refund\n") << R::Garbage << templates
        << QByteArray();
    // Thirty nines with no line feed are garbage already, as in the row of endless digits for the
    // time.
    QTest::newRow("a length past any number")
        << QByteArray("pastewren-pick/2 copy-template 12 ") + QByteArray(30, '9') << R::Garbage
        << templates << QByteArray();
    QTest::newRow("two spaces") << QByteArray("pastewren-pick/2 copy-template 12  6 Refund\n")
                                << R::Garbage << templates << QByteArray();
    // A name is only allowed after a copy target; after "templates" it is garbage.
    QTest::newRow("a name after a request to open")
        << QByteArray("pastewren-pick/2 templates 12 6 Refund\n") << R::Garbage << templates
        << QByteArray();
    QTest::newRow("more after the request") << QByteArray("pastewren-pick/2 copy-snippet 1 1 a\nx")
                                            << R::Garbage << snippets << QByteArray();
}

void TestPickChannel::decodeCopy()
{
    QFETCH(QByteArray, received);
    QFETCH(pickmessage::Reading, reading);
    QFETCH(PickTarget, target);
    QFETCH(QByteArray, name);

    const std::string_view bytes(received.constData(), std::size_t(received.size()));
    // A default Request: here only the target and copyName are compared.
    pickmessage::Request decoded;
    QCOMPARE(pickmessage::Decode(bytes, &decoded), reading);
    if (reading == pickmessage::Reading::Complete) {
        QCOMPARE(decoded.target, target);
        QCOMPARE(QByteArray::fromStdString(decoded.copyName), name);
        QVERIFY(bytes.size() < pickmessage::kLongestRequest);
    }
    for (std::size_t cut = 0; cut < bytes.size() && reading != pickmessage::Reading::Garbage; ++cut)
        QCOMPARE(pickmessage::Decode(bytes.substr(0, cut), nullptr),
                 pickmessage::Reading::Incomplete);
}

// An optional " paste" may follow the time or the name, just before the line feed; it sets
// Request::paste, which is false without it.
void TestPickChannel::decodePaste_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<pickmessage::Reading>("reading");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QByteArray>("name");

    using R = pickmessage::Reading;
    const auto templates = PickTarget::Templates;
    const auto snippets = PickTarget::Snippets;
    const QByteArray longest(int(pickmessage::kLongestName), 'n');
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), std::size_t(bytes.size()));
    };

    QTest::newRow("a pick to paste") << QByteArray("pastewren-pick/2 templates 12 paste\n")
                                     << R::Complete << true << QByteArray();
    QTest::newRow("a pick to copy only")
        << QByteArray("pastewren-pick/2 snippets 12\n") << R::Complete << false << QByteArray();
    QTest::newRow("as sent, snippets to paste")
        << QByteArray::fromStdString(pickmessage::Encode(snippets, 7, true)) << R::Complete << true
        << QByteArray();
    QTest::newRow("as sent, a copy to paste")
        << QByteArray::fromStdString(pickmessage::EncodeCopy(templates, 7, "Refund", true))
        << R::Complete << true << QByteArray("Refund");
    // The name "a paste" ends in the word, but its seven bytes are counted in the name's length,
    // so paste stays false.
    QTest::newRow("as sent, a name that ends in the word itself")
        << QByteArray::fromStdString(pickmessage::EncodeCopy(templates, 7, "a paste", false))
        << R::Complete << false << QByteArray("a paste");
    QTest::newRow("as sent, the longest name, the latest time, to paste")
        << QByteArray::fromStdString(
               pickmessage::EncodeCopy(snippets, 18446744073709551615u, view(longest), true))
        << R::Complete << true << longest;

    QTest::newRow("part of the word") << QByteArray("pastewren-pick/2 templates 12 pas")
                                      << R::Incomplete << false << QByteArray();
    QTest::newRow("all but the line feed") << QByteArray("pastewren-pick/2 templates 12 paste")
                                           << R::Incomplete << false << QByteArray();

    QTest::newRow("another word") << QByteArray("pastewren-pick/2 templates 12 type\n")
                                  << R::Garbage << false << QByteArray();
    // The word is matched exactly, so capitals make the request garbage.
    QTest::newRow("the word in capitals") << QByteArray("pastewren-pick/2 templates 12 PASTE\n")
                                          << R::Garbage << false << QByteArray();
    QTest::newRow("the word twice") << QByteArray("pastewren-pick/2 templates 12 paste paste\n")
                                    << R::Garbage << false << QByteArray();
    QTest::newRow("two spaces before it") << QByteArray("pastewren-pick/2 templates 12  paste\n")
                                          << R::Garbage << false << QByteArray();
    // The six declared bytes "Refund" must be followed by a space or a line feed, so the joined
    // word is garbage.
    QTest::newRow("the word without its space")
        << QByteArray("pastewren-pick/2 copy-template 12 6 Refundpaste\n") << R::Garbage << false
        << QByteArray();
    // Once a line feed has ended the request, any further bytes, even the word itself, make it
    // garbage.
    QTest::newRow("the word after the line feed")
        << QByteArray("pastewren-pick/2 templates 12\npaste\n") << R::Garbage << false
        << QByteArray();
    QTest::newRow("more after the word") << QByteArray("pastewren-pick/2 templates 12 paste\nx")
                                         << R::Garbage << false << QByteArray();
}

void TestPickChannel::decodePaste()
{
    QFETCH(QByteArray, received);
    QFETCH(pickmessage::Reading, reading);
    QFETCH(bool, paste);
    QFETCH(QByteArray, name);

    const std::string_view bytes(received.constData(), std::size_t(received.size()));
    pickmessage::Request decoded;
    // Paste starts as the opposite of what is expected, so Decode must set it in either direction.
    decoded.paste = !paste;
    QCOMPARE(pickmessage::Decode(bytes, &decoded), reading);
    if (reading == pickmessage::Reading::Complete) {
        QCOMPARE(decoded.paste, paste);
        QCOMPARE(QByteArray::fromStdString(decoded.copyName), name);
        QVERIFY(bytes.size() < pickmessage::kLongestRequest);
    }
    for (std::size_t cut = 0; cut < bytes.size() && reading != pickmessage::Reading::Garbage; ++cut)
        QCOMPARE(pickmessage::Decode(bytes.substr(0, cut), nullptr),
                 pickmessage::Reading::Incomplete);
}

// The strip's answer to a copy is "copied" or "not-copied <reason>" on one line. Anything else,
// including a cut line, an empty answer or two lines, gives no outcome.
void TestPickChannel::copyOutcomes_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QByteArray>("why");

    QTest::newRow("copied") << QByteArray("copied\n") << true << true << QByteArray();
    QTest::newRow("not copied") << QByteArray("not-copied No template is named \"x\".\n") << true
                                << false << QByteArray("No template is named \"x\".");
    QTest::newRow("cut short") << QByteArray("not-copied No templ") << false << false
                               << QByteArray();
    QTest::newRow("closed unanswered") << QByteArray() << false << false << QByteArray();
    QTest::newRow("something else") << QByteArray("taken\n") << false << false << QByteArray();
    QTest::newRow("two lines") << QByteArray("copied\ncopied\n") << false << false << QByteArray();
}

void TestPickChannel::copyOutcomes()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, read);
    QFETCH(bool, copied);
    QFETCH(QByteArray, why);

    // DecodeOutcome returns an optional, empty for every answer that is not one whole known line.
    const auto outcome =
        pickmessage::DecodeOutcome(std::string_view(answer.constData(), answer.size()));
    QCOMPARE(outcome.has_value(), read);
    if (!outcome)
        return;
    QCOMPARE(outcome->copied, copied);
    QCOMPARE(QByteArray::fromStdString(outcome->why), why);
    // What the strip sends reads back the same.
    QCOMPARE(pickmessage::DecodeOutcome(pickmessage::EncodeOutcome(*outcome))->why, outcome->why);
}

// Each row names how the copyRequested slot below reacts, and what the asking end must then
// report.
void TestPickChannel::copyRequestIsAnsweredWithItsOutcome_data()
{
    QTest::addColumn<QString>("how"); // answered, dropped, or a long reason with line breaks
    QTest::addColumn<PickDelivery>("delivery");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("said");

    QTest::newRow("copied") << "copied" << PickDelivery::Taken << true << "";
    QTest::newRow("not copied") << "not copied" << PickDelivery::Taken << false
                                << "No template is named";
    // The reason holds a line break and 20,000 more bytes. The test requires the text that reaches
    // the asking end to still hold the first word, hold no line feed and be shorter than
    // kLongestOutcome.
    QTest::newRow("a reason too long for a line")
        << "long" << PickDelivery::Taken << false << "Grüße";
    // The reply is deleted without an answer; the asking end then fails with a problem saying the
    // strip ended before it had copied.
    QTest::newRow("the strip lets go unanswered")
        << "dropped" << PickDelivery::Failed << false << "ended before it had copied";
}

void TestPickChannel::copyRequestIsAnsweredWithItsOutcome()
{
    QFETCH(QString, how);
    QFETCH(PickDelivery, delivery);
    QFETCH(bool, copied);
    QFETCH(QString, said);

    auto listener = Listen();
    QVERIFY(listener);
    QString asked;
    bool stillAsked = false;
    // The slot runs on this thread while the loop below runs events. In the answered cases it
    // calls Answer and does not delete the reply; in the dropped case it deletes the reply
    // unanswered.
    connect(listener.get(), &PickListener::copyRequested, this,
            [&](PickTarget target, const QString& name, PickReply* reply) {
                QCOMPARE(target, PickTarget::Snippets);
                asked = name;
                // Taken while the asking end still waits, so StillAsked must be true.
                stillAsked = reply->StillAsked();
                if (how == "copied")
                    reply->Answer({true, {}});
                else if (how == "not copied")
                    reply->Answer({false, "No template is named \"Grüße\"."});
                else if (how == "long")
                    reply->Answer({false, "Grüße\n" + std::string(20'000, 'x')});
                else
                    delete reply;
            });
    const std::string name = "Support/Grüße";
    // As in Deliver, the copy is sent from another thread with a 5000 ms limit, while this thread
    // polls and runs events.
    auto delivering = std::async(std::launch::async, [&] {
        std::string problem;
        pickmessage::CopyOutcome outcome;
        const PickDelivery result = DeliverCopyRequest(kProgramFolder, PickTarget::Snippets, name,
                                                       5000, &problem, &outcome);
        return std::make_tuple(result, outcome, QString::fromStdString(problem));
    });
    while (delivering.wait_for(1ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    const auto [result, outcome, problem] = delivering.get();
    QCOMPARE(result, delivery);
    QCOMPARE(asked, QString::fromStdString(name));
    QVERIFY(stillAsked);
    QCOMPARE(outcome.copied, copied);
    // When the request was Taken, the reason comes from the outcome; otherwise it comes from the
    // delivering function's problem text.
    const QString told =
        result == PickDelivery::Taken ? QString::fromStdString(outcome.why) : problem;
    QVERIFY2(told.contains(said), qPrintable(told));
    QVERIFY(!told.contains(u'\n'));
    // The limit is on UTF-8 bytes, so the size is measured after converting to UTF-8.
    QVERIFY(told.toUtf8().size() < qsizetype(pickmessage::kLongestOutcome));
}

// The limit is inclusive. Sent at 5000, a request read at 5000 + kLatestMs is in time, and one
// read at 5001 + kLatestMs is late.
void TestPickChannel::tooLate_data()
{
    QTest::addColumn<quint64>("sentMs");
    QTest::addColumn<quint64>("nowMs");
    QTest::addColumn<bool>("late");

    const quint64 limit = pickmessage::kLatestMs;
    QTest::newRow("read at once") << quint64(5000) << quint64(5000) << false;
    QTest::newRow("read at the limit") << quint64(5000) << 5000 + limit << false;
    QTest::newRow("read just after the limit") << quint64(5000) << 5001 + limit << true;
    QTest::newRow("read ten seconds later") << quint64(5000) << quint64(15000) << true;
    // Sent at zero and read at the largest time: late, with no overflow in the difference.
    QTest::newRow("sent at the clock's start, read much later")
        << quint64(0) << quint64(18446744073709551615u) << true;
    // Another clock's time (another time namespace): the sender's waiting decides.
    QTest::newRow("sent after it was read") << quint64(9000) << quint64(5000) << false;
}

void TestPickChannel::tooLate()
{
    QFETCH(quint64, sentMs);
    QFETCH(quint64, nowMs);
    QFETCH(bool, late);
    // The Request is built inline from the target, the send time and an empty name; only the time
    // decides.
    QCOMPARE(pickmessage::TooLate({PickTarget::Templates, sentMs, {}}, nowMs), late);
}

// Channel names are 32 hexadecimal digits and always the same for the same input. They differ for
// a trailing slash, a changed case, a cut or changed last letter, and an empty folder.
void TestPickChannel::channelNames()
{
    const std::string name = pickmessage::ChannelName(kProgramFolder);
    QCOMPARE(name, pickmessage::ChannelName(std::string(kProgramFolder)));
    QCOMPARE(name.size(), std::size_t(32));
    QVERIFY(std::all_of(name.begin(), name.end(), [](char c) { return std::isxdigit(c); }));
    for (const char* other : {"/opt/Pastewren copy/", "/opt/pastewren copy", "/usr/bin", "",
                              "/opt/Pastewren cop", "/opt/Pastewren copz"})
        QVERIFY2(name != pickmessage::ChannelName(other), other);
    // One folder, a channel per display.
    const std::string first = pickmessage::ChannelName(kProgramFolder, ":0");
    // Adding a display gives a name other than the folder's alone, one that is stable for that
    // display and differs for any other display.
    QVERIFY(first != name);
    QCOMPARE(first, pickmessage::ChannelName(kProgramFolder, ":0"));
    QVERIFY(first != pickmessage::ChannelName(kProgramFolder, ":1"));
    QVERIFY(first != pickmessage::ChannelName(kProgramFolder, "wayland:wayland-0"));
}

// SessionDisplay reduces an X display to its host and display number, dropping the screen and
// writing "unix:" as the local ":". X wins when both are set. Wayland alone gives "wayland:" plus
// its name, an empty DISPLAY counts as unset, and neither gives an empty string.
void TestPickChannel::sessionDisplays_data()
{
    QTest::addColumn<QByteArray>("x11");     // DISPLAY; null when unset
    QTest::addColumn<QByteArray>("wayland"); // WAYLAND_DISPLAY; null when unset
    QTest::addColumn<QByteArray>("display");

    QTest::newRow("the first local display")
        << QByteArray(":0") << QByteArray() << QByteArray(":0");
    QTest::newRow("its first screen") << QByteArray(":0.0") << QByteArray() << QByteArray(":0");
    QTest::newRow("through the unix socket")
        << QByteArray("unix:0.0") << QByteArray() << QByteArray(":0");
    QTest::newRow("another display") << QByteArray(":1") << QByteArray() << QByteArray(":1");
    QTest::newRow("forwarded by ssh")
        << QByteArray("localhost:10.0") << QByteArray() << QByteArray("localhost:10");
    QTest::newRow("X through XWayland in a Wayland session")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray(":0");
    QTest::newRow("Wayland alone")
        << QByteArray() << QByteArray("wayland-1") << QByteArray("wayland:wayland-1");
    QTest::newRow("empty DISPLAY")
        << QByteArray("") << QByteArray("wayland-1") << QByteArray("wayland:wayland-1");
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray();
}

void TestPickChannel::sessionDisplays()
{
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    // A null QByteArray is passed as nullptr, so an unset variable and an empty one reach
    // SessionDisplay as different inputs.
    QCOMPARE(QByteArray::fromStdString(
                 pickmessage::SessionDisplay(x11.isNull() ? nullptr : x11.constData(),
                                             wayland.isNull() ? nullptr : wayland.constData())),
             display);
}

void TestPickChannel::requestReachesTheListeningStrip_data()
{
    QTest::addColumn<PickTarget>("target");
    // When false, XDG_RUNTIME_DIR is unset and TMPDIR points at a temporary folder of this test's
    // own.
    QTest::addColumn<bool>("runtimeFolder"); // else the temporary folder holds the channel

    QTest::newRow("templates") << PickTarget::Templates << true;
    QTest::newRow("snippets") << PickTarget::Snippets << true;
    QTest::newRow("no runtime folder") << PickTarget::Templates << false;
}

void TestPickChannel::requestReachesTheListeningStrip()
{
    QFETCH(PickTarget, target);
    QFETCH(bool, runtimeFolder);

    // This folder is used only in the row without a runtime folder; it is removed when the test
    // ends.
    QTemporaryDir temporary;
    if (!runtimeFolder) {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    }
    // Before any strip listens, the sender reports NoStrip rather than failing.
    QCOMPARE(Deliver(target), PickDelivery::NoStrip);

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    QCOMPARE(Deliver(target), PickDelivery::Taken);
    // The requested signal may come after Deliver has returned, so it is waited for.
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<PickTarget>(), target);

    if (!runtimeFolder) {
        // Without a runtime folder, the channel's folder is "pastewren-" plus the effective user
        // id, in TMPDIR.
        const QString folder =
            temporary.path() + QStringLiteral("/pastewren-") + QString::number(geteuid());
        // 0x0077 masks the group and other bits of QFile::Permissions: the folder the strip made
        // must grant them nothing.
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());
    }
    // Another program folder has a strip of its own.
    QCOMPARE(Deliver(target, nullptr, "/usr/bin"), PickDelivery::NoStrip);
    // The wait gives any misdirected request time to arrive before the count is checked again.
    QTest::qWait(20);
    QCOMPARE(requests.size(), 1);
}

void TestPickChannel::aTemporaryFolderMadeByAnother()
{
    // Without a runtime folder, another user may make the folder of this user's name in the
    // shared temporary folder first (here: one open to others): the next name is taken, by the
    // strip and the asking program alike.
    QTemporaryDir temporary;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString first =
        temporary.path() + QStringLiteral("/pastewren-") + QString::number(geteuid());
    QVERIFY(QDir().mkpath(first));
    // Mode 0777 makes the first name a folder open to others, which the strip must not use.
    QVERIFY(::chmod(QFile::encodeName(first), 0777) == 0);

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::Taken);
    QTRY_COMPARE(requests.size(), 1);
    // The strip and the sender both moved on to the ".1" name.
    QVERIFY(QFileInfo(first + QStringLiteral(".1")).isDir());
    // Nothing was put in the refused folder.
    QCOMPARE(QDir(first).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The listener is let go first, so its ".1" folder can be opened to others below and refused
    // like the rest.
    listener.reset();

    // Every name taken: no channel, and the problem says what to remove.
    for (int i = 1; i < 8; ++i) {
        const QString next = first + QStringLiteral(".") + QString::number(i);
        QVERIFY(QDir().mkpath(next));
        // Mode 0755 is enough to be refused: the folder must be open to nobody but its owner.
        QVERIFY(::chmod(QFile::encodeName(next), 0755) == 0);
    }
    ClaimedPickChannel claimed;
    std::string problem;
    // With the base name and ".1" to ".7" all refused, claiming gives Unavailable.
    QCOMPARE(ClaimPickChannel(kProgramFolder, &claimed, &problem), PickClaim::Unavailable);
    // The problem must name the first folder, followed by " to ".
    QVERIFY2(QString::fromStdString(problem).contains(first + QStringLiteral(" to ")),
             problem.c_str());
}

void TestPickChannel::oneStripListensPerFolder()
{
    auto first = Listen();
    QVERIFY(first);
    ClaimedPickChannel second;
    std::string problem;
    // A second claim, even in the same process, is refused while the first is held, and holds
    // nothing.
    QCOMPARE(ClaimPickChannel(kProgramFolder, &second, &problem), PickClaim::AnotherListens);
    QVERIFY(!second.Held());
    // Another program folder gets a channel of its own next to the first.
    QVERIFY(Listen("/usr/bin"));

    // Once the first has ended, nothing is left of it, its lock file included, and the next
    // one listens.
    first.reset();
    // Dropping the listener ends the channel, so the next sender finds NoStrip.
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::NoStrip);
    QVERIFY(!QFile::exists(QFile::decodeName(SocketPath())));
    QVERIFY(!QFile::exists(QFile::decodeName(LockPath())));
    QVERIFY(Listen());
}

void TestPickChannel::filesRemovedWhileTheStripRuns_data()
{
    QTest::addColumn<bool>("socket"); // the socket removed
    QTest::addColumn<bool>("lock");   // the lock file removed
    QTest::newRow("the socket") << true << false;
    QTest::newRow("the lock file") << false << true;
    QTest::newRow("both") << true << true;
}

void TestPickChannel::filesRemovedWhileTheStripRuns()
{
    QFETCH(bool, socket);
    QFETCH(bool, lock);

    // As a cleaner of the temporary folder removes them: the strip that runs keeps its channel.
    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    // Each file is removed behind the listener's back, as a cleaner of the temporary folder would.
    if (socket)
        QVERIFY(QFile::remove(QFile::decodeName(SocketPath())));
    if (lock)
        QVERIFY(QFile::remove(QFile::decodeName(LockPath())));

    // A strip started now does not take the channel from it...
    ClaimedPickChannel second;
    std::string problem;
    // The second claim is tried here only while the socket file still exists.
    if (!socket) {
        QCOMPARE(ClaimPickChannel(kProgramFolder, &second, &problem), PickClaim::AnotherListens);
        QVERIFY(!second.Held());
    }
    // ... and a --pick reaches it again within a second or so.
    QElapsedTimer waited;
    waited.start();
    // Sending is retried every 50 ms for up to 3 s, since the running strip needs some time to be
    // reachable again.
    PickDelivery delivery = Deliver(PickTarget::Templates);
    while (delivery != PickDelivery::Taken && !waited.hasExpired(3000)) {
        QTest::qWait(50);
        delivery = Deliver(PickTarget::Templates);
    }
    QCOMPARE(delivery, PickDelivery::Taken);
    QTRY_COMPARE(requests.size(), 1);
    // Once reachable again, the channel still belongs to the first strip.
    QCOMPARE(ClaimPickChannel(kProgramFolder, &second, &problem), PickClaim::AnotherListens);
}

void TestPickChannel::socketOfAKilledStripIsReplaced()
{
    // The child claims the channel and kills itself with SIGKILL, so none of its cleanup runs;
    // _exit is reached only if raise returns.
    const pid_t strip = fork();
    if (strip == 0) {
        ClaimedPickChannel claimed;
        std::string problem;
        ClaimPickChannel(kProgramFolder, &claimed, &problem);
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(strip, &status, 0), strip);
    QVERIFY(WIFSIGNALED(status));
    // The killed strip's socket file must be left behind, or the test proves nothing.
    QVERIFY2(QFileInfo(QFile::decodeName(SocketPath())).exists(),
             "the killed strip left no socket");

    // A socket that nobody listens on counts as no strip, not as an error.
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::NoStrip);
    // The next claim takes the place of the stale socket, and requests reach it.
    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::Taken);
    QTRY_COMPARE(requests.size(), 1);
}

void TestPickChannel::actedOnNowOrNever_data()
{
    QTest::addColumn<int>("busyMs"); // the strip's, from the moment the request is sent
    QTest::addColumn<PickDelivery>("delivery");
    QTest::addColumn<QString>("said");

    // The busy times are set against both limits. A fifth of kLatestMs is in time, halfway between
    // kLatestMs and kAnswerWaitMs is late while the sender still waits, and past kAnswerWaitMs the
    // sender has given up.
    const int latest = int(pickmessage::kLatestMs);
    const int wait = int(pickmessage::kAnswerWaitMs);
    QTest::newRow("read at once") << 0 << PickDelivery::Taken << QString();
    QTest::newRow("read after a short while") << latest / 5 << PickDelivery::Taken << QString();
    QTest::newRow("read too late, the sender waiting")
        << (latest + wait) / 2 << PickDelivery::Failed << QStringLiteral("over a second");
    QTest::newRow("read once the sender had given up")
        << wait + latest / 2 << PickDelivery::Failed << QStringLiteral("did not answer");
}

void TestPickChannel::actedOnNowOrNever()
{
    QFETCH(int, busyMs);
    QFETCH(PickDelivery, delivery);
    QFETCH(QString, said);

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    QString problem;
    // Deliver sleeps busyMs before running events, so the listener reads the request that much
    // later.
    QCOMPARE(Deliver(PickTarget::Templates, &problem, kProgramFolder, busyMs), delivery);
    QVERIFY2(problem.contains(said), qPrintable(problem));
    // Whatever the sender was told is what happens: the strip has read the request by now.
    QTest::qWait(50);
    // A Taken delivery means exactly one requested signal; a failed one means none.
    QCOMPARE(requests.size(), delivery == PickDelivery::Taken ? 1 : 0);
}

void TestPickChannel::actsOnlyOnWhatItCanActOnNow_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("senderWaits");
    QTest::addColumn<QByteArray>("answer");

    // Times are taken from SentNow, the same clock the listener reads, minus agoMs, so a row can
    // make a request as old as it needs to be.
    const auto at = [](qint64 agoMs) {
        return QByteArray::fromStdString(pickmessage::Encode(
            PickTarget::Snippets, pickmessage::SentNow() - std::uint64_t(agoMs)));
    };
    // kTaken is the answer to a request that was acted on, and kLate the answer to one that came
    // too late.
    QTest::newRow("fresh") << at(0) << true << QByteArray(pickmessage::kTaken.data());
    QTest::newRow("sent over a second ago") << at(qint64(pickmessage::kLatestMs) + 500) << true
                                            << QByteArray(pickmessage::kLate.data());
    // The client closes right after sending, so a fresh, well-formed request is still not acted
    // on.
    QTest::newRow("fresh, but its sender has gone") << at(0) << false << QByteArray();
    const auto copyAt = [](qint64 agoMs) {
        return QByteArray::fromStdString(pickmessage::EncodeCopy(
            PickTarget::Templates, pickmessage::SentNow() - std::uint64_t(agoMs), "Refund"));
    };
    // Taken, and with no copy to answer for it, closed unanswered.
    QTest::newRow("a copy, fresh") << copyAt(0) << true << QByteArray(pickmessage::kTaken.data());
    QTest::newRow("a copy sent over a second ago") << copyAt(qint64(pickmessage::kLatestMs) + 500)
                                                   << true << QByteArray(pickmessage::kLate.data());

    // Garbage is dropped unanswered.
    QTest::newRow("another program's words")
        << QByteArray("GET / HTTP/1.0\r\n\r\n") << true << QByteArray();
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\x7f\n", 5) << true << QByteArray();
    QTest::newRow("a request twice")
        << QByteArray("pastewren-pick/2 templates 1\npastewren-pick/2 templates 1\n") << true
        << QByteArray();
    // 4096 bytes with no line feed are dropped as garbage.
    QTest::newRow("endless line") << QByteArray("pastewren-pick/2 templates ") +
                                         QByteArray(4096, 'x')
                                  << true << QByteArray();
    QTest::newRow("unknown target")
        << QByteArray("pastewren-pick/2 everything 1\n") << true << QByteArray();
}

void TestPickChannel::actsOnlyOnWhatItCanActOnNow()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, senderWaits);
    QFETCH(QByteArray, answer);

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    // A copy taken, answered by nobody: the asking end hears it copied nothing.
    int copies = 0;
    // Copy requests are counted and their replies deleted unanswered, so requested signals plus
    // copies give the number of requests acted on.
    connect(listener.get(), &PickListener::copyRequested, this,
            [&copies](PickTarget, const QString&, PickReply* reply) {
                ++copies;
                delete reply;
            });
    {
        // The client lives only in this block: when the sender does not wait, it closes as soon as
        // it has sent.
        RawClient client(SocketPath());
        QVERIFY(client.Connected());
        client.Send(sent);
        if (senderWaits) {
            // The strip closes after answering, so the test polls until the close and then checks
            // every byte it received.
            QTRY_VERIFY(client.Closed());
            QCOMPARE(client.answer, answer);
        }
    }
    // The wait gives the listener time to act, or not to act, on what it read.
    QTest::qWait(50);
    // Only a kTaken answer means the request was acted on.
    const int taken = answer == pickmessage::kTaken.data() ? 1 : 0;
    QCOMPARE(requests.size() + copies, taken);
    // What it dropped leaves it listening.
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::Taken);
    // A normal request sent afterwards is taken.
    QTRY_COMPARE(requests.size() + copies, taken + 1);
}

void TestPickChannel::stalledClientsDoNotHoldUpTheNext_data()
{
    QTest::addColumn<QByteArray>("sent"); // by each stalled client
    QTest::addColumn<int>("clients");

    QTest::newRow("one sends nothing") << QByteArray() << 1;
    QTest::newRow("one sends half a request") << QByteArray("pastewren-pick/2 templ") << 1;
    // The most clients the listener keeps waiting at once; each one connects and sends nothing.
    QTest::newRow("as many as may wait send nothing")
        << QByteArray() << PickListener::kMostWaitingClients;
}

void TestPickChannel::stalledClientsDoNotHoldUpTheNext()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, clients);

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (int i = 0; i < clients; ++i) {
        stalled.push_back(std::make_unique<RawClient>(SocketPath()));
        QVERIFY(stalled.back()->Connected());
        stalled.back()->Send(sent);
    }
    // Before the real request, the listener gets time to accept the stalled clients.
    QTest::qWait(50); // the strip has taken them in

    // The fresh request is taken despite the stalled clients ahead of it.
    QCOMPARE(Deliver(PickTarget::Snippets), PickDelivery::Taken);
    QTRY_COMPARE(requests.size(), 1);
    // The request did not wait for the stalled clients to be given up: the last one is still
    // connected. They all go in time, unanswered.
    QVERIFY(!stalled.back()->Closed());
    // Each stalled client is closed within three client timeouts, and receives nothing before the
    // close.
    for (auto& client : stalled) {
        QTRY_VERIFY_WITH_TIMEOUT(client->Closed(), 3 * PickListener::kClientTimeoutMs);
        QCOMPARE(client->answer, QByteArray());
    }
    QCOMPARE(requests.size(), 1);
}

void TestPickChannel::aThousandConnectionsLeaveNothingBehind()
{
    rlimit files{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const int clients = 1000;
    // Both ends of each connection live in this process, so the soft limit is raised to at least
    // 2000 descriptors where the hard limit allows.
    files.rlim_cur =
        std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * clients));
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &files), 0);
    // 1000 clients plus some room for the listener and the test itself.
    QVERIFY2(files.rlim_cur >= rlim_t(clients + 100), "too few descriptors allowed");

    auto listener = Listen();
    QVERIFY(listener);
    QSignalSpy requests(listener.get(), &PickListener::requested);
    // The count is taken after the listener exists, so the listener's own descriptors are in it.
    const int before = OpenDescriptors();
    std::vector<std::unique_ptr<RawClient>> flood;
    // RawClient retries and runs events while the listener's queue is full, so all 1000 connect as
    // the listener accepts and drops them.
    for (int i = 0; i < clients; ++i) {
        flood.push_back(std::make_unique<RawClient>(SocketPath()));
        QVERIFY(flood.back()->Connected());
    }
    // A real request still gets through the flood.
    QCOMPARE(Deliver(PickTarget::Templates), PickDelivery::Taken);
    QTRY_COMPARE(requests.size(), 1);

    // The strip holds a few of them at most, and none once they have had their time.
    flood.clear();
    // Right after that, the listener holds at most kMostWaitingClients descriptors beyond the
    // starting count.
    QVERIFY(OpenDescriptors() <= before + PickListener::kMostWaitingClients);
    // Within three client timeouts, it holds none beyond it.
    QTRY_COMPARE_WITH_TIMEOUT(OpenDescriptors(), before, 3 * PickListener::kClientTimeoutMs);
    QCOMPARE(requests.size(), 1);
}

void TestPickChannel::folderNotTheUsersAloneIsRefused_data()
{
    // "open" is a runtime folder of mode 755 and "other" one owned by someone else; "private" is a
    // folder of mode 700 whose pastewren folder is what is wrong.
    QTest::addColumn<QString>("runtime"); // relative to the test's folder, or absolute
    QTest::addColumn<QString>("refused"); // the folder the problem names
    QTest::addColumn<QString>("how");

    QTest::newRow("runtime folder open to others") << "open"
                                                   << "open"
                                                   << "mode 755";
    // The folder of another user; the "how" column is empty, as nothing is planted inside it.
    QTest::newRow("runtime folder of another user") << "other"
                                                    << "other"
                                                    << "";
    QTest::newRow("a folder of the user's own open to others") << "private"
                                                               << "private/pastewren"
                                                               << "mode 755";
    // The pastewren folder is a symbolic link to a private folder elsewhere, and is refused
    // anyway.
    QTest::newRow("a link in place of the folder") << "private"
                                                   << "private/pastewren"
                                                   << "link";
    QTest::newRow("a file in place of the folder") << "private"
                                                   << "private/pastewren"
                                                   << "file";
}

void TestPickChannel::folderNotTheUsersAloneIsRefused()
{
    QFETCH(QString, runtime);
    QFETCH(QString, refused);
    QFETCH(QString, how);

    const QString base = m_runtime->path() + u'/';
    QString runtimeFolder = base + runtime;
    // The private folder is made with mode 0700 in every row, so only the planted fault can be the
    // reason for refusal.
    QVERIFY(QDir().mkpath(base + QStringLiteral("private")));
    QVERIFY(::chmod(QFile::encodeName(base + QStringLiteral("private")), 0700) == 0);
    if (runtime == QStringLiteral("open")) {
        QVERIFY(QDir().mkpath(runtimeFolder));
        QVERIFY(::chmod(QFile::encodeName(runtimeFolder), 0755) == 0);
    } else if (runtime == QStringLiteral("other")) {
        // A folder that only its owner, someone else, may open.
        if (geteuid() == 0) {
            QVERIFY(QDir().mkpath(runtimeFolder));
            QVERIFY(::chmod(QFile::encodeName(runtimeFolder), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(runtimeFolder), 65534, 65534) == 0);
        } else {
            // Otherwise the test uses /root, which must exist and belong to someone else; the
            // folder the problem names changes to match.
            runtimeFolder = refused = QStringLiteral("/root");
            struct stat info {};
            QVERIFY(::stat("/root", &info) == 0 && info.st_uid != geteuid());
        }
    }
    const QString inside = runtimeFolder + QStringLiteral("/pastewren");
    // A 755 pastewren folder is planted only inside the private folder; for "open", the runtime
    // folder itself is the one open to others.
    if (how == QStringLiteral("mode 755") && runtime == QStringLiteral("private")) {
        QVERIFY(QDir().mkpath(inside));
        QVERIFY(::chmod(QFile::encodeName(inside), 0755) == 0);
    } else if (how == QStringLiteral("link")) {
        QVERIFY(QDir().mkpath(base + QStringLiteral("elsewhere")));
        QVERIFY(::chmod(QFile::encodeName(base + QStringLiteral("elsewhere")), 0700) == 0);
        QVERIFY(QFile::link(base + QStringLiteral("elsewhere"), inside));
    } else if (how == QStringLiteral("file")) {
        QFile file(inside);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    // Relative names are joined to the test's folder; /root is already absolute.
    const QString named = refused.startsWith(u'/') ? refused : base + refused;

    ClaimedPickChannel claimed;
    std::string claimProblem;
    // Claiming is refused with Unavailable, and the problem names the folder at fault.
    QCOMPARE(ClaimPickChannel(kProgramFolder, &claimed, &claimProblem), PickClaim::Unavailable);
    QVERIFY(!claimed.Held());
    QString problem = QString::fromStdString(claimProblem);
    QVERIFY2(problem.contains(named), qPrintable(problem));
    // The sender fails too, and its problem names the same folder.
    QCOMPARE(Deliver(PickTarget::Templates, &problem), PickDelivery::Failed);
    QVERIFY2(problem.contains(named), qPrintable(problem));
}

// QTEST_GUILESS_MAIN provides a QCoreApplication, whose event loop the listener and the polling
// loops need, with no GUI.
QTEST_GUILESS_MAIN(TestPickChannel)
#include "tst_pickchannel.moc"
