/*
 * Turns the menu's open commands into requests on the shared reader, and the reader's answers into
 * signals for the strip. Opening the Templates folder and opening the help each wait for the
 * answer to a request whose number is kept. The Snippets folder's path is asked for at once. Each
 * answer or timeout sets its number back to zero before it emits.
 */
#include "app/stripcommands.h"

namespace pastewren {

StripCommands::StripCommands(LibraryReader& library, QObject* parent)
    : QObject(parent), m_library(library)
{
    connect(&library, &LibraryReader::timedOut, this, &StripCommands::OnTimedOut);
    connect(&library, &LibraryReader::ensured, this, &StripCommands::OnEnsured);
    connect(&library, &LibraryReader::helpFileChecked, this, &StripCommands::OnHelpFileChecked);
}

void StripCommands::OpenSnippetsFolder()
{
    const QString folder = m_library.FolderPath(LibraryReader::Folder::Snippets);
    // An empty path means the library has not been found yet, and is reported as the folder not
    // answering.
    if (folder.isEmpty())
        emit folderNotAnswering(LibraryReader::Folder::Snippets);
    else
        emit openFolder(folder);
}

void StripCommands::OpenTemplatesFolder()
{
    m_templateFolderEnsured = m_library.Ensure(LibraryReader::Folder::Templates);
}

void StripCommands::OpenHelp()
{
    m_helpFileChecked = m_library.CheckHelpFile();
}

void StripCommands::OnTimedOut(quint64 request)
{
    if (request == m_templateFolderEnsured) {
        m_templateFolderEnsured = 0;
        emit folderNotAnswering(LibraryReader::Folder::Templates);
    } else if (request == m_helpFileChecked) {
        m_helpFileChecked = 0;
        emit folderNotAnswering(LibraryReader::Folder::Program);
    }
}

void StripCommands::OnEnsured(quint64 request)
{
    if (request != m_templateFolderEnsured)
        return;
    m_templateFolderEnsured = 0;
    emit openFolder(m_library.FolderPath(LibraryReader::Folder::Templates));
}

void StripCommands::OnHelpFileChecked(quint64 request, const QString& helpFile)
{
    if (request != m_helpFileChecked)
        return;
    m_helpFileChecked = 0;
    // An empty path from the check means there is no help file.
    if (helpFile.isEmpty())
        emit helpMissing();
    else
        emit openHelp(helpFile);
}

} // namespace pastewren
