// Starting at login the XDG Autostart way, against configuration folders of the test's own. Run
// as an unprivileged user: the read-only cases need permission bits that refuse root nothing.
#include "app/autostart_linux.h"
#include "rules/autostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pastewren;

namespace {

// A home configuration folder, two system ones, and copies of the program in folders of their
// own.
class Folders {
public:
    // The home configuration folder, given to XdgAutostart in the place of XDG_CONFIG_HOME; the
    // entry goes in its autostart subfolder.
    QString ConfigHome() const { return m_root.filePath("home/.config"); }
    // System folders are numbered from 1, and For hands them over as 1 then 2, the order in which
    // entryOfTheSystem has the first hide an entry of the second.
    QString SystemFolder(int i) const { return m_root.filePath(QString("xdg%1").arg(i)); }
    // Where this user's entry is written; Place() is expected to equal it even before the file
    // exists.
    QString UserEntry() const { return ConfigHome() + "/autostart/" + AutostartEntryName(); }
    QString SystemEntry(int i) const
    {
        return SystemFolder(i) + "/autostart/" + AutostartEntryName();
    }

    // A program file at a path under the folders ("copy a/pastewren"), made now.
    QString Program(const QString& relativePath) const
    {
        // The copy is a one-line shell script with owner-only read, write and execute bits, so an
        // Exec line or PATH lookup can find a real program file there.
        const QString path = m_root.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        Write(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // `owner` is whose files it may change: the user's own unless told otherwise.
    XdgAutostart For(const QString& program, uint owner = XdgAutostart::OwnUser()) const
    {
        // Every switch made here sees the same folders; only the program and the owner it may act
        // for differ between calls.
        return XdgAutostart(program, ConfigHome(), {SystemFolder(1), SystemFolder(2)}, owner);
    }

    // A file that cannot be made stops the whole test program through qFatal, since every check
    // after it would test nothing.
    static void Write(const QString& path, const QString& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }

    // A missing or unreadable file reads as an empty string, so a comparison against expected text
    // also fails when the file is absent, and one against an empty text passes.
    static QString Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    // QTemporaryDir removes itself and everything under it when the Folders object is destroyed.
    QTemporaryDir m_root;
};

// What desktop-file-validate, the freedesktop reference checker, says of a file; empty when it
// finds nothing wrong.
QString Validate(const QString& path)
{
    // Output and errors are merged so every warning comes back in one text; a validator that does
    // not finish within 30 seconds is reported as a finding too.
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("desktop-file-validate", {path});
    if (!validator.waitForFinished(30000))
        return "desktop-file-validate did not run: " + validator.errorString();
    const QString said = QString::fromUtf8(validator.readAll()).trimmed();
    // Any output, even with a zero exit code, counts as something wrong, so warnings fail the
    // comparison as well as errors.
    return validator.exitCode() == 0 && said.isEmpty() ? QString() : said;
}

// A failure as the test output shows it; empty when the call succeeded.
QString Failed(const std::optional<AutostartFailure>& failure)
{
    // Place and reason joined into one text, so a QCOMPARE against an empty string shows the whole
    // failure when it fails.
    return failure ? failure->place + ": " + failure->reason : QString();
}

} // namespace

// Each test builds its own Folders, writes entries by hand where needed, and checks IsOn, the
// entry's exact text and the failure returned, against the entry text that AutostartEntryText
// gives for the program.
class TestXdgAutostart : public QObject {
    Q_OBJECT
private slots:
    void switchOnAndOff_data();
    void switchOnAndOff();
    void entryOfTheSystem_data();
    void entryOfTheSystem();
    void entriesAsTheUserLeftThem_data();
    void entriesAsTheUserLeftThem();
    void anotherCopyTakesTheEntry();
    void repair_data();
    void repair();
    void readOnlyConfigFolder_data();
    void readOnlyConfigFolder();
    void whatIsAtTheEntrysName_data();
    void whatIsAtTheEntrysName();
    void whatItMayNotChange_data();
    void whatItMayNotChange();
    void sessionFolders_data();
    void sessionFolders();
};

// Folder names carrying characters that mean something in an Exec line (spaces, quotes, backslash,
// percent signs and field codes) or in a shell, and non-ASCII ones; each must still give an entry
// the validator accepts.
void TestXdgAutostart::switchOnAndOff_data()
{
    QTest::addColumn<QString>("folder"); // of the program
    QTest::newRow("plain") << "Pastewren";
    QTest::newRow("spaces") << "My Programs/Paste Wren";
    QTest::newRow("quotes, shell and field code characters")
        << "Kay's \"best\" $HOME `id` 100% %U a\\b (x) & y; #1";
    QTest::newRow("non-ASCII") << "Grüße ✓ ünïcödé";
}

void TestXdgAutostart::switchOnAndOff()
{
    QFETCH(QString, folder);

    Folders folders;
    const QString program = folders.Program(folder + "/pastewren");
    XdgAutostart autostart = folders.For(program);
    QCOMPARE(autostart.Place(), folders.UserEntry());
    QVERIFY(!autostart.IsOn());

    // The autostart folder is made where it is missing.
    QCOMPARE(Failed(autostart.SwitchOn()), QString());
    // The written entry is exactly the standard text for this program, and the validator finds
    // nothing wrong with it.
    QCOMPARE(Folders::Read(folders.UserEntry()), AutostartEntryText(program));
    QCOMPARE(Validate(folders.UserEntry()), QString());
    QVERIFY(autostart.IsOn());

    QCOMPARE(Failed(autostart.SwitchOff()), QString());
    // With no system entry to hide, switching off removes the file itself.
    QVERIFY(!QFileInfo::exists(folders.UserEntry()));
    QVERIFY(!autostart.IsOn());
    // Off again is nothing to do.
    QCOMPARE(Failed(autostart.SwitchOff()), QString());
}

void TestXdgAutostart::entryOfTheSystem_data()
{
    QTest::addColumn<int>("folder");       // the system folder that holds the entry
    QTest::addColumn<bool>("firstHidden"); // the first system folder hides it
    QTest::newRow("in the first system folder") << 1 << false;
    QTest::newRow("in the second system folder") << 2 << false;
    // The entry is in the second folder while the first holds a hiding copy (the second argument
    // of AutostartEntryText), so it counts as off and the test stops after IsOn.
    QTest::newRow("hidden by the first") << 2 << true;
}

void TestXdgAutostart::entryOfTheSystem()
{
    QFETCH(int, folder);
    QFETCH(bool, firstHidden);

    Folders folders;
    const QString program = folders.Program("Pastewren/pastewren");
    XdgAutostart autostart = folders.For(program);
    Folders::Write(folders.SystemEntry(folder), AutostartEntryText(program));
    if (firstHidden)
        Folders::Write(folders.SystemEntry(1), AutostartEntryText(program, true));
    QCOMPARE(autostart.IsOn(), !firstHidden);
    if (firstHidden)
        return;

    // Removing the user's entry would leave the system's in force: the user's hides it.
    QCOMPARE(Failed(autostart.SwitchOff()), QString());
    // A user entry in the hiding form now overrides the system one, which is left exactly as it
    // was.
    QCOMPARE(Folders::Read(folders.UserEntry()), AutostartEntryText(program, true));
    QCOMPARE(Validate(folders.UserEntry()), QString());
    QVERIFY(!autostart.IsOn());
    QCOMPARE(Folders::Read(folders.SystemEntry(folder)), AutostartEntryText(program));

    QCOMPARE(Failed(autostart.SwitchOn()), QString());
    // Switching on again overwrites the user's hiding entry with the plain one, so the system
    // entry is no longer hidden.
    QCOMPARE(Folders::Read(folders.UserEntry()), AutostartEntryText(program));
    QVERIFY(autostart.IsOn());
}

void TestXdgAutostart::entriesAsTheUserLeftThem_data()
{
    QTest::addColumn<QString>("exec");  // "<program>" stands for this copy's path
    QTest::addColumn<QString>("extra"); // further lines of the entry
    QTest::addColumn<bool>("on");

    // Hand-written entries: on only when the Exec line leads to this copy, by quoted path, link or
    // a bare name found in PATH, and no desktop's own off switch is set.
    QTest::newRow("this copy") << "\"<program>\""
                               << "" << true;
    QTest::newRow("switched off in GNOME's settings") << "\"<program>\""
                                                      << "X-GNOME-Autostart-enabled=false\n"
                                                      << false;
    QTest::newRow("switched off in MATE's settings") << "\"<program>\""
                                                     << "X-MATE-Autostart-enabled=false\n"
                                                     << false;
    QTest::newRow("hidden in KDE's or Xfce's settings") << "\"<program>\""
                                                        << "Hidden=true\n"
                                                        << false;
    QTest::newRow("this copy, with arguments") << "\"<program>\" --quiet %U"
                                               << "" << true;
    // A link to this copy counts as this copy.
    QTest::newRow("through a link to this copy") << "\"<link>\""
                                                 << "" << true;
    QTest::newRow("by name, found in PATH") << "pastewren-on-path"
                                            << "" << true;
    // A bare name is looked up in PATH; one that is not found there leads to nothing, so the entry
    // is off.
    QTest::newRow("by a name not in PATH") << "pastewren-nowhere"
                                           << "" << false;
    // A relative path is not taken as leading to this copy, though the program does lie at that
    // path under the test's folder.
    QTest::newRow("a relative path") << "Pastewren/pastewren"
                                     << "" << false;
    QTest::newRow("another copy") << "\"<other>\""
                                  << "" << false;
    // Without an Exec line the entry starts nothing of this program.
    QTest::newRow("no Exec line") << ""
                                  << "" << false;
}

void TestXdgAutostart::entriesAsTheUserLeftThem()
{
    QFETCH(QString, exec);
    QFETCH(QString, extra);
    QFETCH(bool, on);

    Folders folders;
    const QString program = folders.Program("Pastewren/pastewren");
    const QString other = folders.Program("Other/pastewren");
    // The link lies in the folder above the program's, its name holding spaces to test the
    // quoting.
    const QString link = QFileInfo(program).absolutePath() + "/../link to pastewren";
    QVERIFY(QFile::link(program, link));
    const QString bin = folders.ConfigHome() + "/../bin";
    QDir().mkpath(bin);
    // A folder of its own, put first in PATH, holds a link named pastewren-on-path, so the
    // bare-name row finds this copy before anything else.
    QVERIFY(QFile::link(program, bin + "/pastewren-on-path"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    // PATH is put back when the test leaves, even after a failed check, so later tests see the old
    // value.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    // The entry is built by hand: the header lines, the row's extra lines, then an Exec line whose
    // placeholders become the program, the other copy or the link.
    QString text = "[Desktop Entry]\nType=Application\nName=Pastewren\n" + extra;
    if (!exec.isEmpty())
        text += "Exec=" +
                QString(exec)
                    .replace("<program>", program)
                    .replace("<other>", other)
                    .replace("<link>", link) +
                "\n";
    Folders::Write(folders.UserEntry(), text);
    XdgAutostart autostart = folders.For(program);
    QCOMPARE(autostart.IsOn(), on);

    // Ticking makes it start this copy, whatever it said.
    QCOMPARE(Failed(autostart.SwitchOn()), QString());
    QVERIFY(autostart.IsOn());
    // Whatever the entry said before, switching on rewrites it to the standard text for this copy.
    QCOMPARE(Folders::Read(folders.UserEntry()), AutostartEntryText(program));
}

void TestXdgAutostart::anotherCopyTakesTheEntry()
{
    Folders folders;
    XdgAutostart first = folders.For(folders.Program("First/pastewren"));
    XdgAutostart second = folders.For(folders.Program("Second copy/pastewren"));

    // The entry's name does not depend on the copy, so both copies share one file.
    QCOMPARE(Failed(first.SwitchOn()), QString());
    QVERIFY(first.IsOn());
    QVERIFY(!second.IsOn());

    // One program, one entry: the copy that is ticked last is the one that starts.
    QCOMPARE(Failed(second.SwitchOn()), QString());
    QVERIFY(second.IsOn());
    QVERIFY(!first.IsOn());

    // Unticking in the first copy, whose tick may be stale, leaves the second's entry alone.
    QCOMPARE(Failed(first.SwitchOff()), QString());
    QVERIFY(second.IsOn());
}

void TestXdgAutostart::repair_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("repaired");

    // An entry whose program has gone is rewritten to this copy, so it keeps starting after the
    // program has moved.
    QTest::newRow("its copy was moved away") << "\"<gone>\""
                                             << "" << true;
    QTest::newRow("a name no longer in PATH") << "pastewren-nowhere"
                                              << "" << true;
    // An entry that leads to another existing copy is left alone.
    QTest::newRow("another copy that is there") << "\"<other>\""
                                                << "" << false;
    // A switched-off entry is not repaired even when its program has gone, so repairing never
    // turns a user's off into on.
    QTest::newRow("switched off, its copy moved away") << "\"<gone>\""
                                                       << "Hidden=true\n"
                                                       << false;
    QTest::newRow("switched off in GNOME, its copy moved away")
        << "\"<gone>\""
        << "X-GNOME-Autostart-enabled=false\n"
        << false;
    QTest::newRow("no Exec line") << ""
                                  << "" << false;
}

void TestXdgAutostart::repair()
{
    QFETCH(QString, exec);
    QFETCH(QString, extra);
    QFETCH(bool, repaired);

    Folders folders;
    // This copy lies in New place, while the gone rows point to a path under /nowhere that does
    // not exist.
    const QString program = folders.Program("New place/pastewren");
    const QString other = folders.Program("Other/pastewren");
    QString text = "[Desktop Entry]\nType=Application\nName=Pastewren\n" + extra;
    if (!exec.isEmpty())
        text += "Exec=" +
                QString(exec)
                    .replace("<gone>", "/nowhere/Old place/pastewren")
                    .replace("<other>", other) +
                "\n";
    Folders::Write(folders.UserEntry(), text);

    XdgAutostart autostart = folders.For(program);
    QCOMPARE(Failed(autostart.Repair()), QString());
    // An entry that is not repaired stays byte for byte as written.
    QCOMPARE(Folders::Read(folders.UserEntry()), repaired ? AutostartEntryText(program) : text);
    // Every row that is not repaired counts as off, and every repaired one as on.
    QCOMPARE(autostart.IsOn(), repaired);
}

void TestXdgAutostart::readOnlyConfigFolder_data()
{
    QTest::addColumn<QString>("locked");  // the folder made read-only
    QTest::addColumn<bool>("entryThere"); // this copy's entry is there, switched on
    QTest::addColumn<QString>("place");   // what the failure names

    // With no autostart folder and the configuration folder read-only, the autostart folder cannot
    // be made, and the failure names that folder.
    QTest::newRow("no autostart folder, configuration read-only")
        << "<config>" << false << "<config>/autostart";
    // With the autostart folder read-only, the entry can be neither written nor removed, and the
    // failure names the entry.
    QTest::newRow("autostart folder read-only, ticking")
        << "<config>/autostart" << false << "<entry>";
    QTest::newRow("autostart folder read-only, unticking")
        << "<config>/autostart" << true << "<entry>";
}

void TestXdgAutostart::readOnlyConfigFolder()
{
    QFETCH(QString, locked);
    QFETCH(bool, entryThere);
    QFETCH(QString, place);

    // Root ignores the read-only bits, so the refused writes these rows expect would succeed.
    if (geteuid() == 0)
        QFAIL("run as an unprivileged user: root is refused nothing");
    Folders folders;
    const QString program = folders.Program("Pastewren/pastewren");
    XdgAutostart autostart = folders.For(program);
    const auto expand = [&](QString text) {
        return text.replace("<config>", folders.ConfigHome())
            .replace("<entry>", folders.UserEntry());
    };
    // The folder to lock is made first, in the home configuration folder or its autostart folder.
    QDir().mkpath(expand(locked));
    if (entryThere)
        Folders::Write(folders.UserEntry(), AutostartEntryText(program));
    // Owner read and execute only: entries can be looked up, but none can be made or removed.
    QVERIFY(QFile::setPermissions(expand(locked), QFile::ReadOwner | QFile::ExeOwner));
    // Declared after folders, so this guard runs first on leaving and the temporary folder can
    // then be deleted.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(expand(locked),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    // A present entry is tried for switching off, a missing one for switching on, so each row
    // meets a refused change.
    const std::optional<AutostartFailure> failure =
        entryThere ? autostart.SwitchOff() : autostart.SwitchOn();
    QVERIFY(failure);
    QCOMPARE(failure->place, expand(place));
    // Matching "ermission" accepts the word with either a capital or a small first letter.
    QVERIFY2(failure->reason.contains("ermission"), qPrintable(failure->reason));
    // The truth is as it was.
    QCOMPARE(autostart.IsOn(), entryThere);
    QCOMPARE(QFileInfo::exists(folders.UserEntry()), entryThere);
}

void TestXdgAutostart::whatIsAtTheEntrysName_data()
{
    QTest::addColumn<QString>("there");   // what is at the entry's name before
    QTest::addColumn<QString>("refusal"); // why ticking writes nothing; empty when it does

    // Links of every kind at the entry's name are replaced by a plain file; a named pipe or a
    // folder there refuses ticking with the given reason.
    QTest::newRow("a link to a file a dotfile manager keeps") << "link to file"
                                                              << "";
    QTest::newRow("a link to a device") << "link to /dev/zero"
                                        << "";
    QTest::newRow("a link to nowhere") << "link to nowhere"
                                       << "";
    QTest::newRow("a named pipe") << "fifo"
                                  << "a named pipe is there, not a file";
    QTest::newRow("a folder") << "folder"
                              << "a folder is there, not a file";
}

void TestXdgAutostart::whatIsAtTheEntrysName()
{
    QFETCH(QString, there);
    QFETCH(QString, refusal);

    Folders folders;
    const QString program = folders.Program("Pastewren/pastewren");
    XdgAutostart autostart = folders.For(program);
    const QString entry = folders.UserEntry();
    QDir().mkpath(QFileInfo(entry).absolutePath());
    // A file in a dotfiles folder beneath the configuration folder, which the link at the entry's
    // name points to.
    const QString kept = folders.ConfigHome() + "/dotfiles/pastewren.desktop";
    const QString keptText = AutostartEntryText(program);
    if (there == "link to file") {
        Folders::Write(kept, keptText);
        QVERIFY(QFile::link(kept, entry));
    } else if (there == "link to /dev/zero") {
        // Reading /dev/zero never reaches an end, so IsOn must not read to the end of what is
        // there.
        QVERIFY(QFile::link("/dev/zero", entry));
    } else if (there == "link to nowhere") {
        // The kept file is never written here, so this link points to nothing.
        QVERIFY(QFile::link(kept, entry));
    } else if (there == "fifo") {
        // Opening a named pipe for reading would wait for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkpath(entry));
    }

    // Read without waiting on what never ends or never answers.
    QCOMPARE(autostart.IsOn(), there == "link to file");
    // Only the link to the kept file, which holds this copy's entry, counts as on.
    const std::optional<AutostartFailure> failure = autostart.SwitchOn();
    if (!refusal.isEmpty()) {
        QVERIFY(failure);
        QCOMPARE(failure->place, entry);
        QCOMPARE(failure->reason, refusal);
        // After the refusal nothing was written, so it still counts as off.
        QVERIFY(!autostart.IsOn());
        return;
    }
    QCOMPARE(Failed(failure), QString());
    // The link itself is replaced by the entry; what it pointed to is left as it was.
    QVERIFY(!QFileInfo(entry).isSymLink());
    QCOMPARE(Folders::Read(entry), AutostartEntryText(program));
    QVERIFY(autostart.IsOn());
    // The kept file keeps its text, and the dangling link's target is not made by the write.
    if (there == "link to file")
        QCOMPARE(Folders::Read(kept), keptText);
    else if (there == "link to nowhere")
        QVERIFY(!QFileInfo::exists(kept));
    // Hidden brings in dot-files too, so any file the write leaves beside the entry would show
    // here.
    QCOMPARE(QDir(QFileInfo(entry).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{AutostartEntryName()}); // no file of the write left beside it

    // Unticking takes the entry away, and nothing else.
    QCOMPARE(Failed(autostart.SwitchOff()), QString());
    // After switching off, neither a file nor a link is left at the entry's name.
    QVERIFY(!QFileInfo::exists(entry) && !QFileInfo(entry).isSymLink());
    if (there == "link to file")
        QCOMPARE(Folders::Read(kept), keptText);
}

void TestXdgAutostart::whatItMayNotChange_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("refusal"); // part of why ticking and unticking change nothing

    // Files owned by someone other than the owner the switch was given are refused, whether the
    // entry or its folder.
    QTest::newRow("an entry of another user's") << "entry"
                                                << "belongs to another user";
    QTest::newRow("an autostart folder of another user's") << "folder"
                                                           << "belongs to another user";
    // A program path that cannot be written plainly into an Exec line is refused before anything
    // is written.
    QTest::newRow("a program path with a control character") << "control"
                                                             << "not plain text";
    QTest::newRow("a program path that was no text") << "no path"
                                                     << "not plain text";
}

void TestXdgAutostart::whatItMayNotChange()
{
    QFETCH(QString, made);
    QFETCH(QString, refusal);

    Folders folders;
    QString program = folders.Program("Pastewren/pastewren");
    // The files made here are this user's: as far as the switch knows, they are another's.
    uint owner = XdgAutostart::OwnUser();
    // For the entry row the file exists before the switch is made; for the others nothing exists
    // there, so before stays empty.
    const QString entry = folders.UserEntry();
    QString before;
    if (made == "entry") {
        // One more than this user's id: the switch treats the files made here as another user's.
        owner += 1;
        before = AutostartEntryText(program);
        Folders::Write(entry, before);
    } else if (made == "folder") {
        owner += 1;
        QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    } else if (made == "control") {
        // A program whose folder name holds a control character.
        program = folders.Program("Paste\x01Wren/pastewren");
    } else {
        // An empty path is how this test gives a program path that was no text.
        program.clear();
    }
    XdgAutostart autostart = folders.For(program, owner);
    // Only the entry row has a file at the entry's name, and it names this program.
    QCOMPARE(autostart.IsOn(), made == "entry");

    for (const bool on : {true, false}) {
        const std::optional<AutostartFailure> failure =
            on ? autostart.SwitchOn() : autostart.SwitchOff();
        // Without an entry there, switching off has nothing to change and succeeds.
        if (!on && made != "entry") {
            QCOMPARE(Failed(failure), QString()); // off already: nothing to change
            continue;
        }
        // Each refusal changes nothing: the entry's text and its existence are as they were.
        QVERIFY2(failure && failure->reason.contains(refusal), qPrintable(Failed(failure)));
        QCOMPARE(Folders::Read(entry), before);
        QCOMPARE(QFileInfo::exists(entry), made == "entry");
    }
}

void TestXdgAutostart::sessionFolders_data()
{
    QTest::addColumn<QString>("configHome"); // XDG_CONFIG_HOME
    QTest::addColumn<QString>("configDirs"); // XDG_CONFIG_DIRS
    QTest::addColumn<QString>("userEntry");  // "~" for HOME
    QTest::addColumn<bool>("systemEntry");   // the entry in /tmp/... counts

    // Empty variables count as unset: the home folder is ~/.config, and the entry in the test's
    // sys folder is not searched.
    QTest::newRow("unset: ~/.config") << ""
                                      << ""
                                      << "~/.config" << false;
    QTest::newRow("set") << "<root>/conf"
                         << "<root>/sys"
                         << "<root>/conf" << true;
    // Relative paths are ignored: conf gives way to ~/.config, and of the system folders sys is
    // dropped while the absolute <root>/sys is kept.
    QTest::newRow("relative paths are ignored") << "conf"
                                                << "sys:<root>/sys"
                                                << "~/.config" << true;
}

void TestXdgAutostart::sessionFolders()
{
    QFETCH(QString, configHome);
    QFETCH(QString, configDirs);
    QFETCH(QString, userEntry);
    QFETCH(bool, systemEntry);

    QTemporaryDir root;
    const auto expand = [&](QString text) {
        // Only "~" is turned into HOME and "<root>" into the temporary folder.
        return text.replace("<root>", root.path()).replace("~", QDir::homePath());
    };
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    // Both variables are put back when the test leaves, so later tests see the session's own
    // values.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_CONFIG_HOME", oldHome);
        qputenv("XDG_CONFIG_DIRS", oldDirs);
    });
    qputenv("XDG_CONFIG_HOME", expand(configHome).toUtf8());
    qputenv("XDG_CONFIG_DIRS", expand(configDirs).toUtf8());
    const QString program = root.filePath("pastewren");
    Folders::Write(program, "#!/bin/sh\n");
    // A system entry in <root>/sys naming this program, which counts only when that folder is
    // among the system folders.
    Folders::Write(root.filePath("sys/autostart/" + AutostartEntryName()),
                   AutostartEntryText(program));

    // ForThisSession takes its folders from the two variables just set rather than from folders
    // given to it.
    XdgAutostart autostart = XdgAutostart::ForThisSession(program);
    QCOMPARE(autostart.Place(), expand(userEntry) + "/autostart/" + AutostartEntryName());
    // IsOn is checked only when the chosen place has no user entry, since a real entry in the
    // user's ~/.config would decide it otherwise.
    if (!QFileInfo::exists(autostart.Place()))
        QCOMPARE(autostart.IsOn(), systemEntry);
}

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"
