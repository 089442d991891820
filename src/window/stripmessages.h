#pragma once

#include "app/libraryreader.h"
#include "rules/entryname.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace pastewren {

class AutostartSwitch;
class EntryCommands;
struct AutostartFailure;
class Platform;
class SnippetList;
class StripCommands;

// What the strip says in its message boxes, and what it asks there: what the snippets, the menu's
// commands and starting at login report, as they report it, and the questions the form asks.
// The texts are the form's, translated in its context.
class StripMessages {
    Q_DECLARE_TR_FUNCTIONS(pastewren::frmPastewren)
public:
    // The boxes belong to the owner, the strip.
    StripMessages(Platform& platform, QWidget* owner) : m_platform(platform), m_owner(owner) {}

    // Says what each reports from now on, for as long as the owner lives; `startAtLogin` may be
    // none.
    void Follow(const SnippetList& snippets, const StripCommands& commands,
                const AutostartSwitch* startAtLogin);
    // Says what saving a new template or snippet, and opening one to edit, report.
    void Follow(const EntryCommands& entries);

    // True when the user answers that they wish to exit.
    bool ConfirmExit() const;
    void About() const;
    void HelpMissing() const;
    void FolderNotAnswering(LibraryReader::Folder folder) const;
    // `on`: the user asked to start at login; otherwise to stop.
    void StartAtLoginFailed(bool on, const AutostartFailure& failure) const;
    void SnippetNotRead(const QString& name) const;
    void SnippetTooLarge(const QString& name, qint64 size, qint64 largest) const;

    // New templates and snippets from the clipboard, and opening one in the editor.
    void ClipboardHasNoText() const;
    void ClipboardNotAnswering() const;
    // `largest`: the largest text saved, in bytes.
    void ClipboardTooLarge(qint64 largest) const;
    void NameRefused(const QString& name, EntryNameProblem problem) const;
    // True when the user answers that the entry of that name is to be replaced; No is the
    // default answer.
    bool ConfirmReplace(LibraryReader::Folder folder, const QString& name) const;
    // `reason`: what the system said; empty where the folder did not answer in time.
    void NotSaved(LibraryReader::Folder folder, const QString& name, const QString& path,
                  const QString& reason) const;
    void EntryGone(LibraryReader::Folder folder, const QString& name) const;
    void NotOpened(const QString& path) const;

private:
    void Stop(const QString& text, const QString& title) const;

    Platform& m_platform;
    QWidget* m_owner;
};

} // namespace pastewren
