// The library reader's rules, with folders that answer, stop or slow down on the test's word: a
// fresh listing, the line at which a folder is reported as not answering, one waiting listing and
// one read per stuck folder, reads and listings that never wait for each other, answers that come
// too late being dropped, a slow read waited for as long as it makes progress, and a read that
// throws.
#include "app/libraryreader.h"
#include "gatedaccess.h"

#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;
using namespace std::chrono_literals;

namespace {

using Folder = LibraryReader::Folder;

const QMap<QString, Folder> kFolders{
    {"Program", Folder::Program}, {"Templates", Folder::Templates}, {"Snippets", Folder::Snippets}};

// Runs a row's steps against a reader and logs what it says, a line per signal.
class Script {
public:
    Script(std::chrono::milliseconds patience)
        : access(std::make_shared<GatedAccess>()), reader(access, patience)
    {
        access->Put(access->Templates(), "a", "text of a");
        access->Put(access->Templates(), "b", "text of b");
        access->Put(access->Templates(), "unreadable", std::nullopt);
        access->Put(access->Snippets(), "s", "text of s");
        QObject::connect(&reader, &LibraryReader::located, [this] { log << "located"; });
        QObject::connect(&reader, &LibraryReader::listed, [this](Folder f, const QStringList& n) {
            log << Name(f) + " listed " + n.join(',');
            listings[f] = n;
        });
        QObject::connect(&reader, &LibraryReader::notAnswering,
                         [this](Folder f) { log << Name(f) + " not answering"; });
        QObject::connect(&reader, &LibraryReader::entryRead,
                         [this](quint64 id, const QString& text) {
                             log << requests.value(id) + " read: " + text;
                         });
        QObject::connect(&reader, &LibraryReader::entryUnreadable,
                         [this](quint64 id) { log << requests.value(id) + " unreadable"; });
        QObject::connect(&reader, &LibraryReader::timedOut,
                         [this](quint64 id) { log << requests.value(id) + " timed out"; });
        QObject::connect(&reader, &LibraryReader::ensured,
                         [this](quint64 id) { log << requests.value(id) + " ensured"; });
    }

    static QString Name(Folder folder) { return kFolders.key(folder); }

    QString Path(const QString& folder) const
    {
        return folder == "Program"     ? access->Where().programFolder
               : folder == "Templates" ? access->Templates()
                                       : access->Snippets();
    }

    // One step: "patience ms", "locate", "list F", "read F name" (by its position in the last
    // listing, past its end when not listed), "ensure F", "stop F", "slow F", "resume F",
    // "failing F name" (a file whose read throws), "hold F Read|List", "release F Read|List",
    // "pause ms",
    // "wait <log line>", "lines n" (until n lines are logged), "settle",
    // "answering F yes|no", "most waiting F n", "calls F n".
    bool Run(const QString& step)
    {
        const QStringList words = step.split(' ');
        const QString& verb = words[0];
        if (verb == "patience") {
            reader.SetPatience(std::chrono::milliseconds(words[1].toInt()));
        } else if (verb == "locate") {
            reader.Locate();
        } else if (verb == "list") {
            reader.List(kFolders[words[1]]);
        } else if (verb == "read") {
            const QStringList& listed = listings[kFolders[words[1]]];
            const qsizetype position =
                listed.contains(words[2]) ? listed.indexOf(words[2]) : listed.size();
            requests[reader.Read(kFolders[words[1]], position)] = "read " + words[2];
        } else if (verb == "ensure") {
            requests[reader.Ensure(kFolders[words[1]])] = "ensure " + words[1];
        } else if (verb == "stop") {
            access->Stop(Path(words[1]));
        } else if (verb == "slow") {
            access->Slow(Path(words[1]));
        } else if (verb == "resume") {
            access->Resume(Path(words[1]));
        } else if (verb == "hold" || verb == "release") {
            access->Hold(Path(words[1]), words[2], verb == "hold");
        } else if (verb == "lines") {
            if (!QTest::qWaitFor([&] { return log.size() >= words[1].toInt(); }, 20000))
                return Fail(step, "log stayed at: " + log.join(" | "));
        } else if (verb == "failing") {
            access->PutFailing(Path(words[1]), words[2]);
        } else if (verb == "pause") {
            QTest::qWait(words[1].toInt());
        } else if (verb == "wait") {
            const QString line = step.mid(5);
            if (!QTest::qWaitFor([&] { return log.contains(line); }, 20000))
                return Fail(step, "never logged; log: " + log.join(" | "));
        } else if (verb == "settle") {
            if (!QTest::qWaitFor([&] { return reader.IsIdle(); }, 20000))
                return Fail(step, "still busy");
        } else if (verb == "answering") {
            if (reader.IsAnswering(kFolders[words[1]]) != (words[2] == "yes"))
                return Fail(step, "not so");
        } else if (verb == "waiting") {
            // The folder's worker has got to its call (and is held there).
            const QString path = Path(words[1]);
            if (!QTest::qWaitFor([&] { return access->Waiting(path) == words[2].toInt(); }, 20000))
                return Fail(step, "never so");
        } else if (verb == "most") {
            const int most = access->MostWaiting(Path(words[2]));
            if (most != words[3].toInt())
                return Fail(step, QString::number(most) + " waited at once");
        } else if (verb == "calls") {
            const QString prefix = Path(words[1]);
            QStringList calls;
            for (const QString& call : access->Calls())
                if (call.contains(prefix))
                    calls << call.section(' ', 0, 0) +
                                 (call.count(' ') > 1 ? " " + call.section(' ', 2) : "");
            if (calls.join(',') != step.section(' ', 2).trimmed())
                return Fail(step, "calls were " + calls.join(','));
        } else {
            return Fail(step, "unknown step");
        }
        return true;
    }

    bool Fail(const QString& step, const QString& why)
    {
        QTest::qFail(qPrintable(step + ": " + why), __FILE__, __LINE__);
        return false;
    }

    std::shared_ptr<GatedAccess> access;
    LibraryReader reader;
    QStringList log;
    QMap<quint64, QString> requests;
    QMap<Folder, QStringList> listings;
};

} // namespace

class TestLibraryReader : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void aStuckWorkerIsLetGo();
};

void TestLibraryReader::rules_data()
{
    // Steps and the log each as one line, "; " between their parts. The reader starts with a
    // patience nothing runs out of; "short" makes it short enough to wait out where a folder is
    // stopped and its answer cannot come in time.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("log");

    QTest::newRow("a fresh listing, in name order")
        << "locate; list Templates; settle; answering Templates yes"
        << "located; Templates listed a,b,unreadable";
    QTest::newRow("a read, a file that cannot be read, a folder made")
        << "locate; list Templates; settle; read Templates b; settle; "
           "read Templates unreadable; settle; ensure Snippets; settle"
        << "located; Templates listed a,b,unreadable; read b read: text of b; "
           "read unreadable unreadable; ensure Snippets ensured";
    QTest::newRow("a read past the listing's end is unreadable, and asks the folder nothing")
        << "locate; list Templates; settle; read Templates gone; settle; calls Templates List"
        << "located; Templates listed a,b,unreadable; read gone unreadable";
    QTest::newRow("a read that throws is a file that cannot be read")
        << "failing Templates broken; locate; list Templates; settle; read Templates broken; "
           "settle; read Templates a; settle"
        << "located; Templates listed a,b,broken,unreadable; read broken unreadable; "
           "read a read: text of a";
    QTest::newRow("nothing is asked of the library's folders before it is located")
        << "stop Program; locate; list Templates; waiting Program 1; calls Templates ; "
           "resume Program; settle"
        << "located; Templates listed a,b,unreadable";
    QTest::newRow("a listing not answered in time: the folder is not answering until it is")
        << "locate; settle; short; stop Templates; list Templates; "
           "wait Templates not answering; answering Templates no; resume Templates; "
           "wait Templates listed a,b,unreadable; answering Templates yes"
        << "located; Templates not answering; Templates listed a,b,unreadable";
    QTest::newRow("a program folder that does not answer: nor does the library in it")
        << "short; stop Program; locate; wait Program not answering; list Templates; "
           "wait Templates not answering; resume Program; settle"
        << "Program not answering; Templates not answering; located; "
           "Templates listed a,b,unreadable";
    QTest::newRow("a read answered late is dropped")
        << "locate; list Templates; settle; short; stop Templates; read Templates a; "
           "wait read a timed out; resume Templates; settle; calls Templates List,Read a"
        << "located; Templates listed a,b,unreadable; Templates not answering; read a timed out";
    QTest::newRow("a read that timed out waiting behind a stuck one is never run")
        << "locate; list Templates; settle; short; stop Templates; read Templates a; "
           "waiting Templates 1; read Templates b; wait read b timed out; resume Templates; "
           "settle; calls Templates List,Read a"
        << "located; Templates listed a,b,unreadable; Templates not answering; "
           "read a timed out; read b timed out";
    // The reads held once the folder answers again: the listings come first, in their order.
    QTest::newRow("a stuck folder holds one listing and one read; the newest of each kind waits")
        << "locate; list Templates; settle; stop Templates; list Templates; waiting Templates 1; "
           "read Templates a; waiting Templates 2; list Templates; read Templates b; "
           "list Templates; most waiting Templates 2; calls Templates List,List,Read a; "
           "hold Templates Read; "
           "resume Templates; lines 4; release Templates Read; settle; most waiting Templates 2; "
           "calls Templates List,List,Read a,List,Read b"
        << "located; Templates listed a,b,unreadable; Templates listed a,b,unreadable; "
           "Templates listed a,b,unreadable; read a unreadable; read b read: text of b";
    QTest::newRow("listing and making the folder never wait behind a read")
        << "locate; list Templates; settle; hold Templates Read; read Templates a; "
           "waiting Templates 1; list Templates; ensure Templates; lines 4; "
           "release Templates Read; settle"
        << "located; Templates listed a,b,unreadable; Templates listed a,b,unreadable; "
           "ensure Templates ensured; read a read: text of a";
    QTest::newRow("a read never waits behind a listing")
        << "locate; list Templates; settle; hold Templates List; list Templates; "
           "waiting Templates 1; read Templates b; wait read b read: text of b; "
           "release Templates List; settle"
        << "located; Templates listed a,b,unreadable; read b read: text of b; "
           "Templates listed a,b,unreadable";
    QTest::newRow("a stuck Templates folder holds up nothing of Snippets")
        << "locate; list Snippets; settle; stop Templates; list Templates; "
           "waiting Templates 1; read Snippets s; wait read s read: text of s; "
           "answering Snippets yes; resume Templates; settle"
        << "located; Snippets listed s; read s read: text of s; Templates listed a,b,unreadable";
    // A slow folder's read reports progress every millisecond, far more often than the
    // patience of 200 ms; the pauses are several times that patience.
    QTest::newRow("a slow read that keeps making progress is waited for")
        << "locate; list Templates; settle; patience 200; slow Templates; read Templates a; "
           "waiting Templates 1; pause 1000; answering Templates yes; resume Templates; settle"
        << "located; Templates listed a,b,unreadable; read a read: text of a";
    QTest::newRow("a new read stops the slow one in flight, which reads as unreadable")
        << "locate; list Templates; settle; slow Templates; read Templates a; "
           "waiting Templates 1; read Templates b; wait read a unreadable; resume Templates; "
           "settle; calls Templates List,Read a,Read b"
        << "located; Templates listed a,b,unreadable; read a unreadable; read b read: text of b";
    QTest::newRow("a slow read that stops making progress is not answering")
        << "locate; list Templates; settle; patience 200; slow Templates; read Templates a; "
           "waiting Templates 1; pause 500; stop Templates; wait read a timed out; "
           "answering Templates no; resume Templates; settle"
        << "located; Templates listed a,b,unreadable; Templates not answering; "
           "read a timed out";
}

void TestLibraryReader::rules()
{
    QFETCH(QString, steps);
    QFETCH(QString, log);

    Script script{600000ms};
    for (const QString& step : steps.split("; ")) {
        if (!script.Run(step == "short" ? "patience 50" : step))
            return;
    }
    QCOMPARE(script.log, log.split("; "));
}

void TestLibraryReader::aStuckWorkerIsLetGo()
{
    // The program ends while a read is stuck: the reader goes at once, and the read, once the
    // folder answers, goes nowhere.
    auto access = std::make_shared<GatedAccess>();
    access->Put(access->Templates(), "a", "text of a");
    {
        LibraryReader reader(access, 600000ms);
        reader.Locate();
        reader.List(Folder::Templates);
        QTRY_VERIFY(reader.IsIdle());
        access->Stop(access->Templates());
        reader.Read(Folder::Templates, 0);
        QTRY_COMPARE(access->Waiting(access->Templates()), 1);
    }
    access->Resume(access->Templates());
    QTRY_COMPARE(access.use_count(), 1); // the worker has finished and let go of the library
}

QTEST_GUILESS_MAIN(TestLibraryReader)
#include "tst_libraryreader.moc"
