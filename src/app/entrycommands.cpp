/*
 * Matches the library reader's answers to the menu's commands by request number. Only the newest
 * listing of groups and the newest edit are awaited, so an answer to an older one no longer
 * matches and is dropped. Every save is kept until its answer or its time-out, so that the user
 * always hears what became of the text. Each answer or time-out clears what it answered before the
 * signal goes out.
 */
#include "app/entrycommands.h"

#include <QDir>

namespace pastewren {

EntryCommands::EntryCommands(LibraryReader& library, QObject* parent)
    : QObject(parent), m_library(library)
{
    connect(&library, &LibraryReader::groupsListed, this, &EntryCommands::OnGroupsListed);
    connect(&library, &LibraryReader::entryWritten, this, &EntryCommands::OnEntryWritten);
    connect(&library, &LibraryReader::entryFound, this, &EntryCommands::OnEntryFound);
    connect(&library, &LibraryReader::timedOut, this, &EntryCommands::OnTimedOut);
}

void EntryCommands::ListGroups(LibraryReader::Folder folder)
{
    m_groupsFolder = folder;
    m_groupsListed = m_library.ListGroups(folder);
}

void EntryCommands::Save(LibraryReader::Folder folder, const QString& name, const QString& text,
                         bool replace)
{
    // Where it was to go, for a message should the folder not answer.
    const QString folderPath = m_library.FolderPath(folder);
    const QString path =
        folderPath.isEmpty()
            ? QString()
            : QDir::toNativeSeparators(folderPath + u'/' + name + QStringLiteral(".txt"));
    // The request number Write returns keys the save, so its answer or time-out finds the name,
    // text and path again.
    m_saves.insert(m_library.Write(folder, name, text, replace), {folder, name, text, path});
}

void EntryCommands::Edit(LibraryReader::Folder folder, qsizetype position, const QString& name)
{
    // Asking again replaces the pending edit: an answer to the earlier request then matches
    // nothing and is ignored.
    m_edit = {m_library.FindFile(folder, position), folder, name};
}

void EntryCommands::OnGroupsListed(quint64 request, const QStringList& groups)
{
    if (request != m_groupsListed)
        return;
    m_groupsListed = 0;
    emit groupsListed(m_groupsFolder, groups);
}

void EntryCommands::OnEntryWritten(quint64 request, const EntryWrite& write)
{
    const auto found = m_saves.constFind(request);
    if (found == m_saves.cend())
        return;
    // Copied before erasing, since erase invalidates the iterator `found` points through.
    const PendingSave save = *found;
    m_saves.erase(found);
    switch (write.outcome) {
    case EntryWrite::Outcome::Written:
        emit saved(save.folder, save.name);
        break;
    case EntryWrite::Outcome::Exists:
        emit exists(save.folder, save.name, save.text);
        break;
    case EntryWrite::Outcome::Failed:
        // The path the write reports is preferred; the one worked out in Save, empty where the
        // folder path was unknown, stands in when it reports none.
        emit notSaved(save.folder, save.name, write.path.isEmpty() ? save.path : write.path,
                      write.reason);
        break;
    }
}

void EntryCommands::OnEntryFound(quint64 request, const QString& path)
{
    if (request != m_edit.request)
        return;
    m_edit.request = 0;
    if (path.isEmpty())
        emit entryGone(m_edit.folder, m_edit.name);
    else
        emit editFile(path);
}

void EntryCommands::OnTimedOut(quint64 request)
{
    // A listing that times out emits nothing: the menu keeps offering only the top level.
    if (request == m_groupsListed) {
        m_groupsListed = 0;
    } else if (request == m_edit.request) {
        m_edit.request = 0;
        emit folderNotAnswering(m_edit.folder);
    } else if (const auto found = m_saves.constFind(request); found != m_saves.cend()) {
        const PendingSave save = *found;
        m_saves.erase(found);
        // An empty reason tells the receiver that the folder did not answer, rather than that the
        // system refused.
        emit notSaved(save.folder, save.name, save.path, QString());
    }
}

} // namespace pastewren
