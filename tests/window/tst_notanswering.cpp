// A library whose folders stop answering, like a share that has gone away: the strip goes on
// answering the user, says what it cannot reach, and never puts on the clipboard what the user
// did not see.
#include "app/libraryfiles.h"
#include "app/templatelist.h"
#include "gatedaccess.h"
#include "stripfixture.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace pastewren;
using namespace pastewren::testing;
using namespace std::chrono_literals;

namespace {

// Long enough that nothing answered runs out of it, and short enough to wait out where a folder
// is stopped.
constexpr auto kNever = 600000ms;
// Tests switch the library's patience to this just after the strip has settled and just before
// stopping a folder, so the notice appears within a QTRY wait. They set kNever again before
// resuming, so the catch-up that follows is not cut short.
constexpr auto kShort = 50ms;
// The point at which every test right-presses the strip to open its popup menu.
const PointerAt kRightPress = PointerAtTwips(1200, 150, {45, 45});

// Two templates, "a" and "b", and one snippet, "s". The tests compare listings against these names
// and clipboard contents against their texts, for example "text of b".
std::shared_ptr<GatedAccess> Library()
{
    auto access = std::make_shared<GatedAccess>();
    access->Put(access->Templates(), "a", "text of a");
    access->Put(access->Templates(), "b", "text of b");
    access->Put(access->Snippets(), "s", "text of s");
    return access;
}

// Reads the combo box's own items in order. These are what the user can pick, and may differ from
// the model's lines (ListLines), which can also carry the notice line.
QStringList Entries(const TemplateChooser* chooser)
{
    QStringList entries;
    for (int i = 0; i < chooser->count(); ++i)
        entries << chooser->itemText(i);
    return entries;
}

// True while the template list's notice is the fixed not-answering line. The notice is read from
// the model, not from the combo box.
bool SaysNotAnswering(frmPastewren& strip)
{
    return strip.Templates().Notice() == TemplateList::NotAnsweringLine();
}

// The library on the real disk, whose listing stops at one group until it is let go, as a
// share's sub-folder does that has stopped answering while its parent still answers.
class StuckGroupAccess final : public LibraryAccess {
public:
    // Every call except List goes straight to a FileSystemAccess on the given folder, which serves
    // as both members of its LibraryLocation.
    explicit StuckGroupAccess(const QString& root) : m_disk(LibraryLocation{root, root}) {}
    // Wakes any List still blocked on a stopped group, so a listing thread is not left waiting on
    // a condition variable that is being destroyed.
    ~StuckGroupAccess() override { Resume(); }

    // The group, by its path in its library folder ("Support/EU").
    void Stop(const QByteArray& group)
    {
        // m_stuck is read by the listing thread inside List's callback, so it is written under the
        // same mutex.
        const std::lock_guard lock(m_mutex);
        m_stuck = group;
    }
    void Resume()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stuck.clear();
        }
        // Notified after the lock is released. Each waiter rechecks its predicate, finds m_stuck
        // empty and goes on listing.
        m_resumed.notify_all();
    }

    LibraryLocation Locate() override { return m_disk.Locate(); }
    // Walks the real library through WalkLibrary. The callback blocks only when the path it is
    // asked to list equals m_stuck; every other path is listed from disk at once.
    LibraryListing List(const QString& folder, ListProgress& progress) override
    {
        // Paths handed to the callback are relative to this root; the empty path stands for the
        // root itself.
        const QByteArray root = native::PathBytes(folder);
        return WalkLibrary(
            [&](QByteArrayView path) {
                std::unique_lock lock(m_mutex);
                // Stop("Support/EU") lets the root ("") and "Support" through and holds
                // "Support/EU" until Resume. The predicate is rechecked on every wake, so a
                // spurious wake-up does not release it.
                m_resumed.wait(lock, [&] { return m_stuck.isEmpty() || path != m_stuck; });
                // Unlocked before touching the disk, so Stop and Resume from the test thread are
                // never held up by a listing in progress.
                lock.unlock();
                // For example, "Support/EU" becomes root + "/Support/EU".
                return native::ListFolder(path.isEmpty() ? root : root + '/' + path.toByteArray());
            },
            &progress);
    }
    EntryContent Read(const QString& folder, const LibraryEntry& entry,
                      ReadProgress& progress) override
    {
        return m_disk.Read(folder, entry, progress);
    }
    void Ensure(const QString& folder) override { m_disk.Ensure(folder); }
    bool FileExists(const QString& path) override { return m_disk.FileExists(path); }
    QStringList ListGroups(const QString& folder) override { return m_disk.ListGroups(folder); }
    EntryWrite Write(const QString& folder, const QString& name, const QString& text, bool replace,
                     ReadProgress& progress) override
    {
        return m_disk.Write(folder, name, text, replace, progress);
    }
    QString FindFile(const QString& folder, const LibraryEntry& entry) override
    {
        return m_disk.FindFile(folder, entry);
    }

private:
    // Handles all the real disk work, including the folder's location.
    FileSystemAccess m_disk;
    // Guards m_stuck between the test thread and the listing thread.
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    // The group path that List waits on; empty means nothing is stopped.
    QByteArray m_stuck;
};

} // namespace

class TestNotAnswering : public QObject {
    Q_OBJECT
private slots:
    void listSaysSoAndComesBack_data();
    void listSaysSoAndComesBack();
    void aPickNotReadInTimeCopiesNothing();
    void aCopyWhileTheTemplateLoadsWaitsForIt();
    void aCopyWaitingWhenTheListArrives_data();
    void aCopyWaitingWhenTheListArrives();
    void startsWhateverTheFoldersDo_data();
    void startsWhateverTheFoldersDo();
    void snippetsMenuSaysSo();
    void snippetsFolderThatNeverAnsweredShowsTheNoticeAlone();
    void aSnippetNotReadInTimeSaysSo();
    void exitsWhileAReadIsStuck();
    void aGroupNotAnsweringKeepsTheListing();
};

// Runs the test with each template chosen, so keeping the selection across a refreshed listing is
// checked at more than the first index.
void TestNotAnswering::listSaysSoAndComesBack_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("the first template chosen") << 0;
    QTest::newRow("the second template chosen") << 1;
}

void TestNotAnswering::listSaysSoAndComesBack()
{
    QFETCH(int, selected);

    auto access = Library();
    StripFixture fx;
    // Started with kNever so the first listing and read finish; patience is only shortened once
    // that has settled.
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());
    Controls(strip).cmbSelectionList->setCurrentIndex(selected);
    QVERIFY(fx.Settle());
    const QString shown = Controls(strip).txtComboText->FullText();

    strip.Library().SetPatience(kShort);

    // Only the Templates folder is stopped, so the drop-down's refresh is the call that stops
    // answering.
    access->Stop(access->Templates());
    strip.cmbSelectionList_DropDown();
    // The list opens at once with the listing it had ...
    QCOMPARE(Entries(Controls(strip).cmbSelectionList), QStringList({"a", "b"}));
    // ... and says so above it once the folder has not answered for a while: the names can
    // still be found and picked.
    QTRY_VERIFY(SaysNotAnswering(strip));
    QCOMPARE(ListLines(strip.Templates()),
             QStringList({TemplateList::NotAnsweringLine(), "a", "b"}));
    // The notice is row 0 of the model and is disabled, so it cannot be picked as a template.
    QVERIFY(!(strip.Templates().flags(strip.Templates().index(0)) & Qt::ItemIsEnabled));
    QCOMPARE(Entries(Controls(strip).cmbSelectionList), QStringList({"a", "b"}));
    QCOMPARE(Controls(strip).txtComboText->FullText(), shown);
    strip.cmbSelectionList_DropDown(); // opened again: it says so at once
    QVERIFY(SaysNotAnswering(strip));

    // "c" is added while the folder is stopped, so the listing that arrives after Resume differs
    // from the one kept. Because "c" sorts last, "a" and "b" keep indices 0 and 1, and the chosen
    // index and shown text must not move.
    access->Put(access->Templates(), "c", "text of c");
    strip.Library().SetPatience(kNever);
    access->Resume(access->Templates());
    QVERIFY(fx.Settle());
    QCOMPARE(Entries(Controls(strip).cmbSelectionList), QStringList({"a", "b", "c"}));
    QCOMPARE(ListLines(strip.Templates()), QStringList({"a", "b", "c"}));
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), selected);
    QCOMPARE(Controls(strip).txtComboText->FullText(), shown);
    // Not answering is reported in the list, never through a message box.
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestNotAnswering::aPickNotReadInTimeCopiesNothing()
{
    auto access = Library();
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());

    strip.Library().SetPatience(kShort);

    access->Stop(access->Templates());
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    strip.cmdCopy_Click(); // while b is being read: never a's text under b's name
    // Once patience runs out, the field shows NotReadText instead of the previous template's text.
    // A copy then leaves the clipboard alone and does not beep.
    QTRY_COMPARE(Controls(strip).txtComboText->FullText(), TemplateList::NotReadText());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);

    // The answer that comes too late is dropped: nothing changes behind the user's back.
    strip.Library().SetPatience(kNever);
    // The read of "b" finishes only after patience has given up on it, so its result must not
    // reach the field.
    access->Resume(access->Templates());
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).txtComboText->FullText(), TemplateList::NotReadText());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);

    // The list, opened once the folder answers, loads the chosen template again.
    QVERIFY(SaysNotAnswering(strip));
    // Opening the list is what asks again: the listing and the chosen template's text come back,
    // and a copy now copies with one beep.
    strip.cmbSelectionList_DropDown();
    QVERIFY(fx.Settle());
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 1);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("text of b"));
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("text of b"));
    QCOMPARE(fx.platform.beeps, 1);
}

// Patience stays at kNever here, so the read of "b" is waited for rather than given up. The copy
// is held until the text arrives, not refused.
void TestNotAnswering::aCopyWhileTheTemplateLoadsWaitsForIt()
{
    auto access = Library();
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());

    access->Stop(access->Templates());
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    access->Resume(access->Templates());
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.clipboard, QString("text of b"));
    QCOMPARE(fx.platform.beeps, 1);
}

// "c" sorts after "b", so index 1 is still "b" when the listing arrives and the waiting copy goes
// ahead. "aa" sorts between "a" and "b", so index 1 now names "aa": its text is shown but not
// copied, because the user picked "b".
void TestNotAnswering::aCopyWaitingWhenTheListArrives_data()
{
    QTest::addColumn<QString>("added");  // a template that arrives with the new listing
    QTest::addColumn<QString>("copied"); // what reaches the clipboard
    QTest::addColumn<QString>("shown");

    QTest::newRow("the name still where it was: copied") << "c"
                                                         << "text of b"
                                                         << "text of b";
    QTest::newRow("another name now there: nothing copied") << "aa"
                                                            << "before"
                                                            << "text of aa";
}

void TestNotAnswering::aCopyWaitingWhenTheListArrives()
{
    QFETCH(QString, added);
    QFETCH(QString, copied);
    QFETCH(QString, shown);

    // As when the list is opened from a key and Enter picks from the names it had, and the
    // listing its opening asked for arrives before the picked template's text.
    auto access = Library();
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());

    // Both the listing and the read are held, so the order of their arrival is set by the test.
    access->Hold(access->Templates(), "List", true);
    access->Hold(access->Templates(), "Read", true);
    strip.cmbSelectionList_DropDown();
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    strip.cmdCopy_Click();
    access->Put(access->Templates(), added, "text of " + added);
    access->Hold(access->Templates(), "List", false);
    // The new listing of three names has reached the combo box before the read is let go.
    QTRY_COMPARE(Controls(strip).cmbSelectionList->count(), 3);
    access->Hold(access->Templates(), "Read", false);
    QVERIFY(fx.Settle());

    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 1);
    QCOMPARE(Controls(strip).txtComboText->FullText(), shown);
    QCOMPARE(fx.platform.clipboard, copied);
    // A beep accompanies each copy that reaches the clipboard, so none is expected when nothing is
    // copied.
    QCOMPARE(fx.platform.beeps, copied == "before" ? 0 : 1);
}

void TestNotAnswering::startsWhateverTheFoldersDo_data()
{
    QTest::addColumn<bool>("programFolder"); // the program folder stopped, else Templates
    QTest::newRow("program folder not answering") << true;
    QTest::newRow("Templates not answering") << false;
}

void TestNotAnswering::startsWhateverTheFoldersDo()
{
    QFETCH(bool, programFolder);

    auto access = Library();
    // Either the program folder or the Templates folder is stopped before the strip starts.
    const QString stopped = programFolder ? access->Where().programFolder : access->Templates();
    access->Stop(stopped);
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    // Started with kShort, so the startup listing itself gives up and the strip still shows.
    frmPastewren& strip = fx.Start(access, kShort);
    strip.show();
    QVERIFY(strip.isVisible());

    QTRY_VERIFY(SaysNotAnswering(strip));
    // With no listing at all, the text field shows the notice line, and a copy has nothing to
    // copy.
    QCOMPARE(Controls(strip).txtComboText->FullText(), TemplateList::NotAnsweringLine());
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("before"));
    QCOMPARE(fx.platform.beeps, 0);

    strip.Library().SetPatience(kNever);

    access->Resume(stopped);
    QVERIFY(fx.Settle());
    QCOMPARE(Entries(Controls(strip).cmbSelectionList), QStringList({"a", "b"}));
    // After the folder answers, the first template is chosen and read as on a normal start.
    QCOMPARE(Controls(strip).cmbSelectionList->currentIndex(), 0);
    QCOMPARE(Controls(strip).txtComboText->FullText(), QString("text of a"));
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("text of a"));
}

void TestNotAnswering::snippetsMenuSaysSo()
{
    auto access = Library();
    StripFixture fx;
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());
    // A first right press lists the snippets, so the menu has "s" before the folder is stopped.
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());
    PopupMenu& menu = *Controls(strip).popupMenu;
    QCOMPARE(menu.mnuSnippet[0]->text(), QString("s"));

    strip.Library().SetPatience(kShort);

    access->Stop(access->Snippets());
    bool shown = false;
    // The checks run inside the popup hook, because the notice must appear while the menu is open,
    // not after it closes.
    fx.platform.onPopupMenu = [&](QMenu*) {
        // The menu opens at once with the snippets it had, and says so while it is open.
        QCOMPARE(menu.mnuSnippet[0]->text(), QString("s"));
        QTRY_VERIFY(menu.mnuSnippetsNotice->isVisible());
        shown = true;
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    // Proves the hook ran at all; otherwise the checks inside it would never have been made.
    QVERIFY(shown);
    QCOMPARE(menu.mnuSnippetsNotice->text(), QString("The Snippets folder is not answering."));
    QVERIFY(!menu.mnuSnippetsNotice->isEnabled());
    // What it listed last stays under the notice, not eight empty slots that read as an empty
    // folder.
    QCOMPARE(menu.mnuSnippet[0]->text(), QString("s"));
    QVERIFY(menu.mnuSnippet[0]->isEnabled());
    // The hint does not show while the folder is not answering.
    QVERIFY(!menu.mnuSnippetsHint->isVisible());

    strip.Library().SetPatience(kNever);

    access->Resume(access->Snippets());
    QVERIFY(fx.Settle());
    QVERIFY(!menu.mnuSnippetsNotice->isVisible());
    QCOMPARE(menu.mnuSnippet[0]->text(), QString("s"));
}

// The Snippets folder is stopped before start and patience is short, so the menu has never had a
// listing.
void TestNotAnswering::snippetsFolderThatNeverAnsweredShowsTheNoticeAlone()
{
    auto access = Library();
    access->Stop(access->Snippets());
    StripFixture fx;
    frmPastewren& strip = fx.Start(access, kShort);
    PopupMenu& menu = *Controls(strip).popupMenu;
    bool shown = false;
    fx.platform.onPopupMenu = [&](QMenu*) {
        // With nothing ever listed, the snippet slots, hint and More submenu are all hidden, and
        // the notice stands alone.
        QTRY_VERIFY(menu.mnuSnippetsNotice->isVisible());
        for (const QAction* slot : menu.mnuSnippet)
            QVERIFY(!slot->isVisible());
        QVERIFY(!menu.mnuSnippetsHint->isVisible());
        QVERIFY(!menu.mnuMoreSnippets->menuAction()->isVisible());
        shown = true;
    };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(shown);

    strip.Library().SetPatience(kNever);
    access->Resume(access->Snippets());
    QVERIFY(fx.Settle());
    QVERIFY(!menu.mnuSnippetsNotice->isVisible());
    QCOMPARE(menu.mnuSnippet[0]->text(), QString("s"));
    // Once the folder answers, the first slot is filled and shown again.
    QVERIFY(menu.mnuSnippet[0]->isVisible());
}

void TestNotAnswering::aSnippetNotReadInTimeSaysSo()
{
    auto access = Library();
    StripFixture fx;
    fx.platform.clipboard = QStringLiteral("before");
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QVERIFY(fx.Settle());

    strip.Library().SetPatience(kShort);

    access->Stop(access->Snippets());
    // The snippet is picked from inside the open menu, as a user would, while its folder is
    // stopped.
    fx.platform.onPopupMenu = [&](QMenu*) { Controls(strip).popupMenu->mnuSnippet[0]->trigger(); };
    strip.Form_MouseDown(Qt::RightButton, kRightPress);
    QTRY_COMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& message = fx.platform.messages.first();
    QCOMPARE(message.text, QString("The snippet \"s\" could not be read: the Snippets folder is "
                                   "not answering."));
    // A failed snippet read is reported in a message box with only OK, naming the snippet and the
    // folder.
    QCOMPARE(message.buttons, MessageButtons::Ok);

    strip.Library().SetPatience(kNever);

    access->Resume(access->Snippets());
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.clipboard, QString("before"));
    // The read that finishes after Resume comes too late: nothing is copied and there is no beep.
    QCOMPARE(fx.platform.beeps, 0);
}

void TestNotAnswering::exitsWhileAReadIsStuck()
{
    auto access = Library();
    StripFixture fx;
    frmPastewren& strip = fx.Start(access, kNever);
    strip.show();
    QVERIFY(fx.Settle());
    access->Stop(access->Templates());
    Controls(strip).cmbSelectionList->setCurrentIndex(1);
    // Waits until the read of "b" is actually blocked in the access, so End really runs during a
    // stuck read.
    QTRY_COMPARE(access->Waiting(access->Templates()), 1);

    // The answer given to the question that End asks before closing.
    fx.platform.answers = {MessageAnswer::Yes};
    strip.cmdEnd_Click();
    QVERIFY(!strip.isVisible());
    fx.Unload(); // does not wait for the stuck read

    access->Resume(access->Templates());
    // Once the test's pointer is the only owner left, the released read has finished and dropped
    // its hold on the access without being delivered anywhere.
    QTRY_COMPARE(access.use_count(), 1); // the read has ended and gone nowhere
}

void TestNotAnswering::aGroupNotAnsweringKeepsTheListing()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "text of a");
    fx.Write("Templates/Support/EU/Refund.txt", "text of the EU refund");
    fx.Write("Templates/Support/Refund.txt", "text of the refund");
    auto access = std::make_shared<StuckGroupAccess>(fx.ProgramFolder());
    frmPastewren& strip = fx.Start(access, kNever);
    QVERIFY(fx.Settle());
    // Grouped templates are listed with their group path joined by "›".
    const QStringList names{"a", "Support › EU › Refund", "Support › Refund"};
    QCOMPARE(ListLines(strip.Templates()), names);

    // The folder answers, and so does a group; one group deeper down does not.
    strip.Library().SetPatience(kShort);
    // The group is named by its path relative to the Templates folder, in the same form the walk
    // passes to the callback.
    access->Stop("Support/EU");
    // Written while the group is stopped, so a listing that completed would include "b".
    fx.Write("Templates/b.txt", "text of b");
    strip.cmbSelectionList_DropDown();
    QCOMPARE(Entries(Controls(strip).cmbSelectionList), names);
    QTRY_VERIFY(SaysNotAnswering(strip));
    QCOMPARE(ListLines(strip.Templates()), QStringList{TemplateList::NotAnsweringLine()} + names);
    // The strip goes on: a template of the listing it has is read and copied.
    Controls(strip).cmbSelectionList->setCurrentIndex(2);
    QTRY_COMPARE(Controls(strip).txtComboText->FullText(), QString("text of the refund"));
    strip.cmdCopy_Click();
    QCOMPARE(fx.platform.clipboard, QString("text of the refund"));

    strip.Library().SetPatience(kNever);
    access->Resume();
    QVERIFY(fx.Settle());
    // The listing that finishes after Resume includes the "b" written while the group was stopped.
    QCOMPARE(ListLines(strip.Templates()),
             QStringList({"a", "b", "Support › EU › Refund", "Support › Refund"}));
}

// Generates the test program's main, which runs every private slot of TestNotAnswering, with each
// _data row as its own case.
QTEST_MAIN(TestNotAnswering)
#include "tst_notanswering.moc"
