#include "window/stripmessages.h"

#include "app/autostart.h"
#include "app/autostartswitch.h"
#include "app/snippetlist.h"
#include "app/stripcommands.h"
#include "app/templatelist.h"
#include "platform/platform.h"
#include "rules/aboutinfo.h"

#include <QWidget>

namespace pastewren {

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
    if (!startAtLogin)
        return;
    QObject::connect(
        startAtLogin, &AutostartSwitch::failed, m_owner,
        [this](bool on, const AutostartFailure& failure) { StartAtLoginFailed(on, failure); });
    // Not answered in time: the place, and no reason.
    QObject::connect(startAtLogin, &AutostartSwitch::notAnswering, m_owner,
                     [this, startAtLogin](bool on) {
                         StartAtLoginFailed(on, {startAtLogin->Place(), QString()});
                     });
}

bool StripMessages::ConfirmExit() const
{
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

void StripMessages::Stop(const QString& text, const QString& title) const
{
    m_platform.ShowMessage(m_owner, text, title, MessageButtons::Ok, MessageIcon::Stop);
}

} // namespace pastewren
