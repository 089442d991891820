// New templates and snippets from the clipboard, and opening one in the editor: the menu's items,
// the dialog's name and group, what is written, and what the user is told.
#include "gatedaccess.h"
#include "stripfixture.h"
#include "window/frmNewEntry.h"
#include "window/popupmenu.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace pastewren;
using namespace pastewren::testing;

using Folder = LibraryReader::Folder;

namespace {

// A right press at twips (1200, 150) in a window whose origin is at (45, 45); every test here
// opens the menu with it.
const PointerAt kRightPress = PointerAtTwips(1200, 150, {45, 45});

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields "<missing>", so it is never mistaken for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Right-clicks the strip and chooses the item; false, with nothing done, when it is greyed.
bool Choose(StripFixture& fx, const char* item)
{
    // Stays false if the callback never runs or finds the item greyed.
    bool enabled = false;
    // Runs while the menu is shown; Settle lets the clipboard and library answers arrive before
    // the item's state is read.
    fx.platform.onPopupMenu = [&](QMenu* menu) {
        QVERIFY(fx.Settle());
        QAction* action = menu->findChild<QAction*>(item);
        // An unknown object name fails here and leaves the menu closed without a choice.
        QVERIFY(action);
        enabled = action->isEnabled();
        if (enabled)
            action->trigger();
    };
    // Choose reads enabled straight after this call, so it relies on the fake platform having run
    // the callback within it.
    fx.Strip().Form_MouseDown(Qt::RightButton, kRightPress);
    // Cleared so that a later right-click does not run this callback again with references to this
    // frame.
    fx.platform.onPopupMenu = nullptr;
    return enabled;
}

// Right-clicks the strip, and closes the menu without choosing anything.
void OpenMenu(StripFixture& fx)
{
    // Only settles; closing without a choice still lets the menu look at the clipboard.
    fx.platform.onPopupMenu = [&](QMenu*) { QVERIFY(fx.Settle()); };
    fx.Strip().Form_MouseDown(Qt::RightButton, kRightPress);
    fx.platform.onPopupMenu = nullptr;
}

frmNewEntry& Form(QDialog* dialog)
{
    return *qobject_cast<frmNewEntry*>(dialog);
}

// The user, in the dialog: waits for its groups, types the name (unless null), chooses the group
// and clicks OK.
void FillIn(StripFixture& fx, QDialog* dialog, const QString& name, const QString& group)
{
    frmNewEntry& form = Form(dialog);
    // Waits for the group list to be filled before choosing from it.
    QVERIFY(fx.Settle());
    // A null name keeps the suggested one, but an empty non-null name is typed; the "empty" row of
    // refusedNameKeepsTheDialog depends on that.
    if (!name.isNull())
        form.txtName->setText(name);
    // An empty group picks index 0, "Top level". Any other group must match its listed text
    // exactly, or at is −1 and the test fails.
    const int at = group.isEmpty() ? 0 : form.cmbGroup->findText(group);
    QVERIFY2(at >= 0, qPrintable("no group " + group));
    form.cmbGroup->setCurrentIndex(at);
    form.cmdOK->click();
}

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

class TestNewEntries : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheClipboardAndTheChoice_data();
    void itemsFollowTheClipboardAndTheChoice();
    void itemsFollowTheOwnersAnswer_data();
    void itemsFollowTheOwnersAnswer();
    void choiceWaitsForTheOwnersAnswer_data();
    void choiceWaitsForTheOwnersAnswer();
    void onlyTheLatestChoiceIsAnswered();
    void savedAsOnTheClipboard_data();
    void savedAsOnTheClipboard();
    void dialogOffersNameAndGroups();
    void refusedNameKeepsTheDialog_data();
    void refusedNameKeepsTheDialog();
    void existingNameIsKeptUnlessReplaced_data();
    void existingNameIsKeptUnlessReplaced();
    void cancelWritesNothing();
    void failedWriteIsReported();
    void folderNotAnsweringSavesNothing();
    void editTemplateOpensItsFile();
    void editGoneOrFailingIsReported_data();
    void editGoneOrFailingIsReported();
    void shiftOnASnippetOpensItsFile();
};

void TestNewEntries::itemsFollowTheClipboardAndTheChoice_data()
{
    // No value means the clipboard holds no text at all, which differs from holding an empty
    // string.
    QTest::addColumn<std::optional<QString>>("clipboard");
    QTest::addColumn<bool>("withTemplate");
    QTest::addColumn<bool>("newEnabled");
    QTest::addColumn<bool>("editEnabled");
    QTest::newRow("text, a template") << std::optional<QString>("text") << true << true << true;
    // Text of spaces and line breaks only still counts as text.
    QTest::newRow("spaces are text") << std::optional<QString>(" \n") << true << true << true;
    QTest::newRow("no text") << std::optional<QString>() << true << false << true;
    QTest::newRow("empty text") << std::optional<QString>("") << true << false << true;
    QTest::newRow("no template") << std::optional<QString>("text") << false << true << false;
}

void TestNewEntries::itemsFollowTheClipboardAndTheChoice()
{
    QFETCH(std::optional<QString>, clipboard);
    QFETCH(bool, withTemplate);
    QFETCH(bool, newEnabled);
    QFETCH(bool, editEnabled);
    StripFixture fx;
    if (withTemplate)
        fx.Write("Templates/a.txt", "a");
    fx.Load();
    // Looked at each time the menu opens: first the opposite, then as the row has it.
    fx.platform.clipboard = newEnabled ? std::optional<QString>() : QString("other");
    OpenMenu(fx);
    fx.platform.clipboard = clipboard;
    const PopupMenu& menu = *Controls(fx.Strip()).popupMenu;
    OpenMenu(fx);
    QCOMPARE(menu.mnuNewTemplate->isEnabled(), newEnabled);
    QCOMPARE(menu.mnuNewSnippet->isEnabled(), newEnabled);
    QCOMPARE(menu.mnuEditTemplate->isEnabled(), editEnabled);
    // Opening the menu never shows the dialog by itself.
    QVERIFY(!fx.platform.calls.contains("ShowDialog"));
}

using Kind = ClipboardAnswer::Kind;

void TestNewEntries::itemsFollowTheOwnersAnswer_data()
{
    QTest::addColumn<bool>("hadText");
    // Carried through the data table as an int and cast back to the enum.
    QTest::addColumn<int>("owner"); // ClipboardAnswer::Kind
    QTest::addColumn<std::optional<QString>>("clipboard");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("text, then none")
        << true << int(Kind::Text) << std::optional<QString>() << false;
    QTest::newRow("none, then text")
        << false << int(Kind::Text) << std::optional<QString>("a") << true;
    // It may well hold text: choosing an item says what became of it.
    QTest::newRow("none, then no answer")
        << false << int(Kind::NotAnswered) << std::optional<QString>() << true;
    QTest::newRow("none, then too large")
        << false << int(Kind::TooLarge) << std::optional<QString>() << true;
}

void TestNewEntries::itemsFollowTheOwnersAnswer()
{
    QFETCH(bool, hadText);
    QFETCH(int, owner);
    QFETCH(std::optional<QString>, clipboard);
    QFETCH(bool, enabled);
    StripFixture fx;
    fx.Load();
    const PopupMenu& menu = *Controls(fx.Strip()).popupMenu;
    fx.platform.clipboard = hadText ? std::optional<QString>("text") : std::nullopt;
    OpenMenu(fx);

    // The owner is slow: the menu opens at once with what it said last, and follows its answer
    // while it is open.
    fx.platform.holdClipboardAnswers = true;
    fx.platform.clipboardOwner = Kind(owner);
    fx.platform.clipboard = clipboard;
    QList<bool> shown;
    fx.platform.onPopupMenu = [&](QMenu*) {
        shown << menu.mnuNewTemplate->isEnabled() << menu.mnuNewSnippet->isEnabled();
        fx.platform.AnswerClipboard();
        shown << menu.mnuNewTemplate->isEnabled() << menu.mnuNewSnippet->isEnabled();
    };
    fx.Strip().Form_MouseDown(Qt::RightButton, kRightPress);
    fx.platform.onPopupMenu = nullptr;
    // Before the answer, both items show what the first opening saw (hadText); after it, the row's
    // state.
    QCOMPARE(shown, QList<bool>({hadText, hadText, enabled, enabled}));
    // Until the next answer, that is what the menu opens with.
    fx.platform.onPopupMenu = [&](QMenu*) { shown = {menu.mnuNewTemplate->isEnabled()}; };
    fx.Strip().Form_MouseDown(Qt::RightButton, kRightPress);
    QCOMPARE(shown, QList<bool>({enabled}));
    // Merely opening the menu shows no message for any answer, whether text, none, no answer or
    // too large.
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestNewEntries::choiceWaitsForTheOwnersAnswer_data()
{
    QTest::addColumn<int>("owner"); // ClipboardAnswer::Kind
    QTest::addColumn<std::optional<QString>>("clipboard");
    QTest::addColumn<QString>("message"); // empty: the dialog opens
    QTest::addColumn<QString>("title");
    QTest::newRow("text") << int(Kind::Text) << std::optional<QString>("Dear customer") << ""
                          << "";
    QTest::newRow("no text") << int(Kind::Text) << std::optional<QString>()
                             << "The clipboard holds no text."
                             << "Nothing to save";
    QTest::newRow("no answer") << int(Kind::NotAnswered) << std::optional<QString>()
                               << "The program that holds the clipboard did not answer. Copy the "
                                  "text again, then try once more."
                               << "Clipboard not answering";
    QTest::newRow("too large") << int(Kind::TooLarge) << std::optional<QString>()
                               << "The text on the clipboard is too large to save: Pastewren "
                                  "saves at most 128 MiB."
                               << "Text too large";
}

void TestNewEntries::choiceWaitsForTheOwnersAnswer()
{
    QFETCH(int, owner);
    QFETCH(std::optional<QString>, clipboard);
    QFETCH(QString, message);
    QFETCH(QString, title);
    StripFixture fx;
    fx.Load();
    // This differs from what the owner answers later, so the dialog is seen to use the later
    // answer.
    fx.platform.clipboard = QString("what the menu saw");
    fx.platform.holdClipboardAnswers = true;
    QString suggested;
    // Records the name the dialog suggests; in the text row it is the clipboard text itself, "Dear
    // customer".
    fx.platform.onDialog = [&](QDialog* dialog) { suggested = Form(dialog).txtName->text(); };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    // Asked when the menu opened and again when the item was chosen: nothing opens before the
    // answer comes.
    QCOMPARE(fx.platform.clipboardAsked, 2);
    QVERIFY(!fx.platform.calls.contains("ShowDialog"));

    // What the clipboard holds once the owner answers, not what it held when the menu opened.
    fx.platform.clipboardOwner = Kind(owner);
    fx.platform.clipboard = clipboard;
    fx.platform.AnswerClipboard();
    // Lets the dialog or the message follow the answer.
    QVERIFY(fx.Settle());
    if (message.isEmpty()) {
        QCOMPARE(suggested, *clipboard);
        QVERIFY(fx.platform.messages.isEmpty());
    } else {
        QVERIFY(!fx.platform.calls.contains("ShowDialog"));
        QCOMPARE(fx.platform.messages.size(), 1);
        QCOMPARE(fx.platform.messages.first().text, message);
        QCOMPARE(fx.platform.messages.first().title, title);
        QCOMPARE(fx.platform.messages.first().icon, MessageIcon::Stop);
    }
    // No row writes anything: the callback only reads the suggested name, and the refusing rows
    // never open the dialog.
    QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::Files), QStringList());
}

void TestNewEntries::onlyTheLatestChoiceIsAnswered()
{
    StripFixture fx;
    fx.Load();
    fx.platform.clipboard = QString("text");
    fx.platform.holdClipboardAnswers = true;
    QStringList titles;
    // Records each dialog's title, so an answer to a superseded question can be seen to open
    // nothing.
    fx.platform.onDialog = [&](QDialog* dialog) { titles << dialog->windowTitle(); };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    // The second choice comes while the first one's question is still pending; only the later
    // choice opens a dialog.
    QVERIFY(Choose(fx, "mnuNewSnippet"));
    fx.platform.AnswerClipboard();
    QCOMPARE(titles, QStringList({"New Snippet from Clipboard"}));

    // A strip that has closed meanwhile hears nothing.
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    // The strip is destroyed while its question is pending, and the answer that follows must reach
    // nothing.
    fx.Unload();
    fx.platform.AnswerClipboard();
    QCOMPARE(titles.size(), 1);
}

void TestNewEntries::savedAsOnTheClipboard_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    // CR LF, a lone LF and a lone CR, a tab, accented letters and a character outside the Basic
    // Multilingual Plane, so any change of line ends or encoding shows in the bytes.
    const QString mixed = QString("Dear customer,\r\n\tthank you \u2013 Gr\u00FC\u00DFe \u2713 "
                                  "\U0001F389\r\nlast line\nbare LF\rbare CR");
    QTest::newRow("template") << "mnuNewTemplate"
                              << "Templates"
                              << "" << mixed;
    QTest::newRow("snippet") << "mnuNewSnippet"
                             << "Snippets"
                             << "" << mixed;
    QTest::newRow("template in a group") << "mnuNewTemplate"
                                         << "Templates"
                                         << "Support/EU"
                                         << "In a group";
    QTest::newRow("snippet in a group") << "mnuNewSnippet"
                                        << "Snippets"
                                        << "Support"
                                        << "x";
}

void TestNewEntries::savedAsOnTheClipboard()
{
    QFETCH(QString, item);
    QFETCH(QString, folder);
    QFETCH(QString, group);
    QFETCH(QString, text);
    StripFixture fx;
    fx.Write("Templates/zz.txt", "first");
    // These make the groups exist, so the dialog can offer them.
    fx.Write("Templates/Support/EU/deep.txt", "");
    fx.Write("Snippets/Support/s.txt", "");
    frmPastewren& strip = fx.Load();
    const QString where = fx.ProgramFolder() + '/' + folder + (group.isEmpty() ? "" : "/" + group);
    // The files already there plus the new one, hidden files included, so a temporary file left
    // behind would show.
    QStringList expected = QDir(where).entryList(QDir::Files | QDir::Hidden) << "Saved.txt";
    expected.sort();
    fx.platform.clipboard = text;
    fx.platform.onDialog = [&](QDialog* dialog) { FillIn(fx, dialog, "Saved", group); };
    // The object name is passed as Latin-1 bytes; the temporary lives until Choose returns.
    QVERIFY(Choose(fx, item.toLatin1()));
    QVERIFY(fx.Settle());

    // Exactly the clipboard's characters, in UTF-8, no mark added, line ends as they were.
    QCOMPARE(FileBytes(where + "/Saved.txt"), text.toUtf8());
    QVERIFY(fx.platform.messages.isEmpty());
    // Nothing else is left beside it: the temporary file it was written as is gone.
    QStringList files = QDir(where).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, expected);
    if (folder == "Templates" && group.isEmpty()) {
        // The new template is the chosen one at once, ready to copy.
        QCOMPARE(strip.Templates().Names().value(strip.Templates().Position()), QString("Saved"));
        QCOMPARE(strip.Templates().Text(), text);
    }
}

void TestNewEntries::dialogOffersNameAndGroups()
{
    StripFixture fx;
    // The folders include a hidden folder, a hidden folder under Sales, a nine-level chain, and
    // "sales" beside "Sales".
    for (const char* folder :
         {"Templates/Support/EU", "Templates/sales", "Templates/.hidden/inside",
          "Templates/Sales/.git", "Templates/1/2/3/4/5/6/7/8/9"})
        QVERIFY(QDir(fx.ProgramFolder()).mkpath(folder));
    // A link back up would lead round in circles.
    QVERIFY(QFile::link(fx.TemplatesFolder(), fx.TemplatesFolder() + "/Support/up"));
    fx.Load();
    fx.platform.clipboard = QString("\n   \r\n  Refund: <policy> for orders?\r\n\r\nDear customer");
    QStringList groups;
    QString name;
    QString title;
    fx.platform.onDialog = [&](QDialog* dialog) {
        QVERIFY(fx.Settle());
        groups = Items(*Form(dialog).cmbGroup);
        name = Form(dialog).txtName->text();
        title = dialog->windowTitle();
    };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    QCOMPARE(title, QString("New Template from Clipboard"));
    // The first non-blank line, trimmed, with the characters a name cannot hold taken out:
    // "Refund: <policy> for orders?" becomes "Refund policy for orders".
    QCOMPARE(name, QString("Refund policy for orders"));
    // Hidden folders and everything under them are left out, and the chain stops at eight levels.
    // Sales is still offered although it holds only a hidden folder, names that differ only in
    // case are both kept, and the link "up" is neither listed nor followed.
    QCOMPARE(groups, QStringList({"Top level", "1", "1/2", "1/2/3", "1/2/3/4", "1/2/3/4/5",
                                  "1/2/3/4/5/6", "1/2/3/4/5/6/7", "1/2/3/4/5/6/7/8", "Sales",
                                  "sales", "Support", "Support/EU"}));
    // Cancelled: nothing written.
    QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::Files), QStringList());

    fx.platform.onDialog = [&](QDialog* dialog) { title = dialog->windowTitle(); };
    QVERIFY(Choose(fx, "mnuNewSnippet"));
    QCOMPARE(title, QString("New Snippet from Clipboard"));
}

void TestNewEntries::refusedNameKeepsTheDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // One message covers every forbidden character.
    const QString characters = "A name cannot contain any of these characters: < > : \" / \\ | ? *";
    QTest::newRow("empty") << ""
                           << "Please type a name.";
    for (const char* name : {"a<b", "a>b", "a:b", "a\"b", "a/b", "a\\b", "a|b", "a?b", "a*b"})
        QTest::newRow(name) << QString(name) << characters;
    QTest::newRow("tab") << "a\tb"
                         << "A name cannot contain tabs, line breaks or other control characters.";
    // Device names are refused whatever their case, and even with an extension, as Com1.backup
    // shows.
    QTest::newRow("con") << "con"
                         << "\u201Ccon\u201D is a name that Windows keeps for a device. Please "
                            "choose another name.";
    QTest::newRow("Com1.backup") << "Com1.backup"
                                 << "\u201CCom1.backup\u201D is a name that Windows keeps for a "
                                    "device. Please choose another name.";
    QTest::newRow("trailing dot") << "notes."
                                  << "A name cannot end with a dot or a space.";
    QTest::newRow("trailing space") << "notes "
                                    << "A name cannot end with a dot or a space.";
    QTest::newRow("leading space") << " notes"
                                   << "A name cannot begin with a space.";
    // 300 characters.
    QTest::newRow("too long") << QString(300, 'a')
                              << "The name is too long. Please choose a shorter name.";
}

void TestNewEntries::refusedNameKeepsTheDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    StripFixture fx;
    fx.Load();
    fx.platform.clipboard = QString("text");
    bool stayed = false;
    fx.platform.onDialog = [&](QDialog* dialog) {
        FillIn(fx, dialog, name, QString());
        QCOMPARE(fx.platform.messages.size(), 1);
        // Checked after the refused OK: the dialog must still be showing and must not have been
        // accepted.
        stayed = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        // Written nowhere, not even under another name.
        QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::Files), QStringList());
        // The second attempt happens in the same dialog, so the one message from the first stays
        // the only one.
        FillIn(fx, dialog, "corrected", QString());
    };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    QVERIFY(fx.Settle());
    QVERIFY(stayed);
    const FakePlatform::Message& said = fx.platform.messages.first();
    QCOMPARE(said.text, message);
    QCOMPARE(said.title, QString("Name not accepted"));
    QCOMPARE(said.buttons, MessageButtons::Ok);
    // Only the corrected name reaches the folder.
    QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::Files), QStringList{"corrected.txt"});
}

void TestNewEntries::existingNameIsKeptUnlessReplaced_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept by default") << "Hello.txt" << false;
    QTest::newRow("replaced on Yes") << "Hello.txt" << true;
    // Hello.TXT is taken for the typed name "Hello", so an existing file with an upper-case
    // extension is found too.
    QTest::newRow("another spelling of .txt, kept") << "Hello.TXT" << false;
    QTest::newRow("another spelling of .txt, replaced") << "Hello.TXT" << true;
}

void TestNewEntries::existingNameIsKeptUnlessReplaced()
{
    QFETCH(QString, fileName);
    QFETCH(bool, replace);
    StripFixture fx;
    const QString path = fx.Write("Snippets/" + fileName, "old text");
    fx.Load();
    fx.platform.clipboard = QString("new text");
    // The Replace question is answered Yes from the queue; in the other rows it comes out as No,
    // as the test expects.
    if (replace)
        fx.platform.answers = {MessageAnswer::Yes};
    int dialogs = 0;
    QString askedAgain;
    fx.platform.onDialog = [&](QDialog* dialog) {
        // The second time, after No: the name typed before, for another one.
        if (++dialogs == 2) {
            askedAgain = Form(dialog).txtName->text();
            return;
        }
        FillIn(fx, dialog, "Hello", QString());
    };
    QVERIFY(Choose(fx, "mnuNewSnippet"));
    // The Replace question may only come after later events, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&] { return !fx.platform.messages.isEmpty(); }));
    QVERIFY(fx.Settle());
    QCoreApplication::processEvents();

    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& asked = fx.platform.messages.first();
    QCOMPARE(asked.text, QString("A snippet named \u201CHello\u201D already exists. Replace it?"));
    QCOMPARE(asked.buttons, MessageButtons::YesNoDefaultNo);
    // Yes overwrites the file in place, and No leaves the old bytes.
    QCOMPARE(FileBytes(path), replace ? QByteArray("new text") : QByteArray("old text"));
    QCOMPARE(dialogs, replace ? 1 : 2);
    QCOMPARE(askedAgain, replace ? QString() : QString("Hello"));
    // A replaced file keeps its own spelling, such as Hello.TXT, and no second file appears.
    QCOMPARE(QDir(fx.SnippetsFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{fileName});
}

void TestNewEntries::cancelWritesNothing()
{
    StripFixture fx;
    fx.Load();
    fx.platform.clipboard = QString("text");
    fx.platform.onDialog = [&](QDialog* dialog) {
        QVERIFY(fx.Settle());
        Form(dialog).cmdCancel->click();
    };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    QVERIFY(fx.Settle());
    QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(fx.platform.messages.isEmpty());
}

void TestNewEntries::failedWriteIsReported()
{
    StripFixture fx;
    // The group is made before loading, so the dialog offers it.
    QVERIFY(QDir(fx.ProgramFolder()).mkpath("Templates/Gone"));
    fx.Load();
    fx.platform.clipboard = QString("text");
    fx.platform.onDialog = [&](QDialog* dialog) {
        QVERIFY(fx.Settle());
        // The group goes while the dialog is open.
        QVERIFY(QDir(fx.TemplatesFolder() + "/Gone").removeRecursively());
        // Saving into the deleted group fails.
        FillIn(fx, dialog, "Lost", "Gone");
    };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.messages.size(), 1);
    const FakePlatform::Message& said = fx.platform.messages.first();
    QCOMPARE(said.title, QString("Not saved"));
    const QString where = QDir::toNativeSeparators(fx.TemplatesFolder() + "/Gone/Lost.txt");
    // The message names the entry as group/name and gives the file's native path; the system's
    // reason after the colon is not compared.
    QVERIFY2(said.text.startsWith("The template \u201CGone/Lost\u201D could not be saved as " +
                                  where + ": "),
             qPrintable(said.text));
    QCOMPARE(said.icon, MessageIcon::Stop);
    // The failed save leaves no file and does not make the group again.
    QCOMPARE(QDir(fx.TemplatesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestNewEntries::folderNotAnsweringSavesNothing()
{
    // A library whose folders can be stopped and resumed; Templates is given one entry, "a".
    auto share = std::make_shared<GatedAccess>();
    share->Put(share->Templates(), "a", QString("a"));
    StripFixture fx;
    // The strip waits 300 ms for the library before going on without it.
    frmPastewren& strip = fx.Start(share, std::chrono::milliseconds(300));
    QVERIFY(fx.Settle());
    fx.platform.clipboard = QString("text");
    fx.platform.onDialog = [&](QDialog* dialog) {
        QVERIFY(fx.Settle());
        // Templates is stopped before OK, so the write is held.
        share->Stop(share->Templates());
        FillIn(fx, dialog, "Stuck", QString());
    };
    QVERIFY(Choose(fx, "mnuNewTemplate"));
    // Allows up to 20 seconds for the message that the folder is not answering.
    QVERIFY(QTest::qWaitFor([&] { return !fx.platform.messages.isEmpty(); }, 20000));
    QCOMPARE(fx.platform.messages.first().text,
             QString("The template \u201CStuck\u201D was not saved: the Templates folder is not "
                     "answering."));
    // Once the share answers again, the write the user was told failed does not take place.
    share->Resume(share->Templates());
    QVERIFY(fx.Settle());
    // The held write call still reaches the share once it resumes; the refreshed list below shows
    // that it left no "Stuck" entry.
    QVERIFY(QTest::qWaitFor(
        [&] { return share->Calls().contains("Write " + share->Templates() + " Stuck"); }));
    strip.RefreshTemplateList();
    QVERIFY(fx.Settle());
    QCOMPARE(strip.Templates().Names(), QStringList{"a"});
}

void TestNewEntries::editTemplateOpensItsFile()
{
    StripFixture fx;
    fx.Write("Templates/a.txt", "a");
    // A file with an upper-case .TXT extension is still a template, and it is opened by its own
    // path.
    const QString second = fx.Write("Templates/b.TXT", "b");
    frmPastewren& strip = fx.Load();
    // Makes "b" the chosen template, the one Edit Template opens.
    strip.Templates().Choose(1);
    QVERIFY(fx.Settle());
    QVERIFY(Choose(fx, "mnuEditTemplate"));
    QVERIFY(fx.Settle());
    QCOMPARE(fx.platform.edited, QStringList{second});
    QVERIFY(fx.platform.messages.isEmpty());
    QVERIFY(fx.platform.shellRequests.isEmpty());
}

void TestNewEntries::editGoneOrFailingIsReported_data()
{
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QString>("message");
    QTest::newRow("gone") << true
                          << "The template \u201Ca\u201D cannot be opened: its file is gone.";
    QTest::newRow("no editor starts")
        << false << "<path> could not be opened: no text editor could be started for it.";
}

void TestNewEntries::editGoneOrFailingIsReported()
{
    QFETCH(bool, gone);
    QFETCH(QString, message);
    StripFixture fx;
    const QString path = fx.Write("Templates/a.txt", "a");
    fx.Load();
    if (gone)
        QVERIFY(QFile::remove(path));
    // No editor starts, so only a file that is still there gets as far as the editor.
    fx.platform.editorStarts = false;
    QVERIFY(Choose(fx, "mnuEditTemplate"));
    QVERIFY(fx.Settle());
    // A gone file is reported before any editor is tried; otherwise the editor was asked for the
    // path and failed to start.
    QCOMPARE(fx.platform.edited, gone ? QStringList() : QStringList{path});
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.first().text,
             message.replace("<path>", QDir::toNativeSeparators(path)));
    QCOMPARE(fx.platform.messages.first().title, QString("Cannot open"));
}

void TestNewEntries::shiftOnASnippetOpensItsFile()
{
    StripFixture fx;
    const QString first = fx.Write("Snippets/one.txt", "one");
    fx.Write("Snippets/two.txt", "two");
    frmPastewren& strip = fx.Load();
    const auto chooseFirst = [&] {
        fx.platform.onPopupMenu = [&](QMenu*) {
            QVERIFY(fx.Settle());
            Controls(strip).popupMenu->mnuSnippet[0]->trigger();
        };
        strip.Form_MouseDown(Qt::RightButton, kRightPress);
        QVERIFY(fx.Settle());
    };
    fx.platform.clipboard = QString("before");
    // Choosing a snippet with Shift held opens it in the editor instead of copying it.
    fx.platform.shiftHeld = true;
    chooseFirst();
    QCOMPARE(fx.platform.edited, QStringList{first});
    QCOMPARE(fx.platform.clipboard, QString("before"));
    // No beep, and the clipboard keeps what it held before.
    QCOMPARE(fx.platform.beeps, 0);
    // Without Shift it is copied, as ever.
    fx.platform.shiftHeld = false;
    chooseFirst();
    QCOMPARE(fx.platform.edited.size(), 1);
    QCOMPARE(fx.platform.clipboard, QString("one"));
}

QTEST_MAIN(TestNewEntries)
#include "tst_newentries.moc"
