/*
 * Turns what the snippet list, the strip commands, the entry commands and the start-at-login
 * switch report into message boxes on the owner window, and asks the form's two yes/no questions.
 * The two Follow overloads connect each source's signals to lambdas with the owner as context
 * object, so Qt drops those connections when the owner is destroyed. Each error report ends in
 * Stop, which shows an Ok box with the stop icon through the platform and ignores the answer. The
 * questions return true only on a Yes answer, and every text goes through tr in the frmPastewren
 * context.
 */
#include "window/stripmessages.h"

#include "app/autostart.h"
#include "app/autostartswitch.h"
#include "app/entrycommands.h"
#include "app/snippetlist.h"
#include "app/stripcommands.h"
#include "app/templatelist.h"
#include "platform/platform.h"
#include "rules/aboutinfo.h"
#include "rules/datasize.h"

#include <QWidget>

namespace pastewren {

// The lambdas capture this, so this object must live at least as long as the owner that keeps the
// connections alive.
void StripMessages::Follow(const SnippetList& snippets, const StripCommands& commands,
                           const AutostartSwitch* startAtLogin)
{
    QObject::connect(&snippets, &SnippetList::notRead, m_owner,
                     [this](const QString& name) { SnippetNotRead(name); });
    QObject::connect(&snippets, &SnippetList::tooLarge, m_owner,
                     [this](const QString& name, qint64 size, qint64 largest) {
                         SnippetTooLarge(name, size, largest);
                     });
    QObject::connect(&commands, &StripCommands::helpMissing, m_owner, [this] { HelpMissing(); });
    QObject::connect(&commands, &StripCommands::folderNotAnswering, m_owner,
                     [this](LibraryReader::Folder folder) { FolderNotAnswering(folder); });
    // Without a switch the snippet and command connections above are still made; only the
    // start-at-login messages are left out.
    if (!startAtLogin)
        return;
    QObject::connect(
        startAtLogin, &AutostartSwitch::failed, m_owner,
        [this](bool on, const AutostartFailure& failure) { StartAtLoginFailed(on, failure); });
    // Not answered in time: the place, and no reason.
    QObject::connect(startAtLogin, &AutostartSwitch::notAnswering, m_owner,
                     [this, startAtLogin](bool on) {
                         // notAnswering carries no failure, so one is built from the switch's
                         // place and an empty reason, which StartAtLoginFailed reads as the system
                         // not answering in time.
                         StartAtLoginFailed(on, {startAtLogin->Place(), QString()});
                     });
}

void StripMessages::Follow(const EntryCommands& entries)
{
    QObject::connect(&entries, &EntryCommands::notSaved, m_owner,
                     [this](LibraryReader::Folder folder, const QString& name, const QString& path,
                            const QString& reason) { NotSaved(folder, name, path, reason); });
    QObject::connect(
        &entries, &EntryCommands::entryGone, m_owner,
        [this](LibraryReader::Folder folder, const QString& name) { EntryGone(folder, name); });
    QObject::connect(&entries, &EntryCommands::folderNotAnswering, m_owner,
                     [this](LibraryReader::Folder folder) { FolderNotAnswering(folder); });
}

bool StripMessages::ConfirmExit() const
{
    // Any answer other than Yes gives false, so the strip stays open.
    return m_platform.ShowMessage(m_owner, tr("Are you sure you wish to exit?"),
                                  tr("Are you sure?"), MessageButtons::YesNo,
                                  MessageIcon::Question) == MessageAnswer::Yes;
}

void StripMessages::About() const
{
    m_platform.ShowMessage(m_owner, AboutText(CurrentVersion()), tr("About Pastewren"),
                           MessageButtons::Ok, MessageIcon::None);
}

void StripMessages::HelpMissing() const
{
    Stop(tr("The Pastewren Help file is missing from the program folder. Cannot continue."),
         tr("Help file missing"));
}

void StripMessages::FolderNotAnswering(LibraryReader::Folder folder) const
{
    // Templates take their line from TemplateList; any folder other than Templates or Snippets
    // falls to the program folder text.
    const QString text =
        folder == LibraryReader::Folder::Templates  ? TemplateList::NotAnsweringLine()
        : folder == LibraryReader::Folder::Snippets ? tr("The Snippets folder is not answering.")
                                                    : tr("The program folder is not answering.");
    Stop(text, tr("Folder not answering"));
}

void StripMessages::StartAtLoginFailed(bool on, const AutostartFailure& failure) const
{
    const QString what = on ? tr("Pastewren could not be set to start at login.")
                            : tr("Pastewren could not be stopped from starting at login.");
    // No reason: the system did not answer in time.
    const QString why =
        failure.reason.isEmpty() ? tr("its folder is not answering") : failure.reason;
    // Example: on true, place P and an empty reason give "Pastewren could not be set to start at
    // login.", a blank line, then "P could not be written: its folder is not answering."
    Stop(what + QStringLiteral("\n\n") + tr("%1 could not be written: %2.").arg(failure.place, why),
         tr("Start at Login"));
}

void StripMessages::SnippetNotRead(const QString& name) const
{
    Stop(SnippetList::NotReadText(name), SnippetList::NotReadTitle());
}

void StripMessages::SnippetTooLarge(const QString& name, qint64 size, qint64 largest) const
{
    Stop(SnippetList::TooLargeText(name, size, largest), SnippetList::TooLargeTitle());
}

void StripMessages::ClipboardHasNoText() const
{
    Stop(tr("The clipboard holds no text."), tr("Nothing to save"));
}

void StripMessages::ClipboardNotAnswering() const
{
    Stop(tr("The program that holds the clipboard did not answer. Copy the text again, then try "
            "once more."),
         tr("Clipboard not answering"));
}

void StripMessages::ClipboardTooLarge(qint64 largest) const
{
    // `largest` is in bytes; DataSizeText turns it into the size shown in the text.
    Stop(tr("The text on the clipboard is too large to save: Pastewren saves at most %1.")
             .arg(DataSizeText(largest)),
         tr("Text too large"));
}

void StripMessages::NameRefused(const QString& name, EntryNameProblem problem) const
{
    QString text;
    switch (problem) {
    // The name was accepted, so no box is shown at all.
    case EntryNameProblem::None:
        return;
    case EntryNameProblem::Empty:
        text = tr("Please type a name.");
        break;
    case EntryNameProblem::ForbiddenCharacter:
        text = tr("A name cannot contain any of these characters: < > : \" / \\ | ? *");
        break;
    case EntryNameProblem::ControlCharacter:
        text = tr("A name cannot contain tabs, line breaks or other control characters.");
        break;
    case EntryNameProblem::ReservedName:
        // The only case that puts the refused name into the text.
        text = tr("\u201C%1\u201D is a name that Windows keeps for a device. Please choose "
                  "another name.")
                   .arg(name);
        break;
    case EntryNameProblem::TrailingDotOrSpace:
        text = tr("A name cannot end with a dot or a space.");
        break;
    case EntryNameProblem::LeadingSpace:
        text = tr("A name cannot begin with a space.");
        break;
    case EntryNameProblem::TooLong:
        text = tr("The name is too long. Please choose a shorter name.");
        break;
    }
    // Every refused case shares the one title.
    Stop(text, tr("Name not accepted"));
}

bool StripMessages::ConfirmReplace(LibraryReader::Folder folder, const QString& name) const
{
    // Any folder other than Snippets gets the template wording.
    const QString text =
        folder == LibraryReader::Folder::Snippets
            ? tr("A snippet named \u201C%1\u201D already exists. Replace it?").arg(name)
            : tr("A template named \u201C%1\u201D already exists. Replace it?").arg(name);
    // YesNoDefaultNo makes No the preselected answer, and only Yes returns true.
    return m_platform.ShowMessage(m_owner, text, tr("Already exists"),
                                  MessageButtons::YesNoDefaultNo,
                                  MessageIcon::Question) == MessageAnswer::Yes;
}

void StripMessages::NotSaved(LibraryReader::Folder folder, const QString& name, const QString& path,
                             const QString& reason) const
{
    const bool snippet = folder == LibraryReader::Folder::Snippets;
    QString text;
    // An empty reason picks the not-answering text, which takes only the name; otherwise name N,
    // path P and reason R fill %1, %2 and %3, as in "The snippet “N” could not be saved as P: R."
    if (reason.isEmpty()) {
        text = snippet ? tr("The snippet \u201C%1\u201D was not saved: the Snippets folder is not "
                            "answering.")
                       : tr("The template \u201C%1\u201D was not saved: the Templates folder is "
                            "not answering.");
        text = text.arg(name);
    } else {
        text = snippet ? tr("The snippet \u201C%1\u201D could not be saved as %2: %3.")
                       : tr("The template \u201C%1\u201D could not be saved as %2: %3.");
        text = text.arg(name, path, reason);
    }
    Stop(text, tr("Not saved"));
}

void StripMessages::EntryGone(LibraryReader::Folder folder, const QString& name) const
{
    const QString text =
        folder == LibraryReader::Folder::Snippets
            ? tr("The snippet \u201C%1\u201D cannot be opened: its file is gone.")
            : tr("The template \u201C%1\u201D cannot be opened: its file is gone.");
    // The name is filled in after the wording is chosen, so both branches share the one %1.
    Stop(text.arg(name), tr("Cannot open"));
}

void StripMessages::NotOpened(const QString& path) const
{
    Stop(tr("%1 could not be opened: no text editor could be started for it.").arg(path),
         tr("Cannot open"));
}

void StripMessages::Stop(const QString& text, const QString& title) const
{
    // Each error report passes through here: a single Ok button, the stop icon, and the answer is
    // not read.
    m_platform.ShowMessage(m_owner, text, title, MessageButtons::Ok, MessageIcon::Stop);
}

} // namespace pastewren
