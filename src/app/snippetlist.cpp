/*
 * Narrows the shared reader's signals to the Snippets folder and to the one read this list asked
 * for. Choose keeps that read's request number in m_read and the name shown for it in m_name. Each
 * answer to that request sets m_read back to zero, so a repeated answer is ignored, and becomes
 * copyReady, tooLarge or notRead carrying that name. A newer Choose replaces m_read, after which
 * the older read's answer goes unheeded.
 */
#include "app/snippetlist.h"

#include "rules/datasize.h"

namespace pastewren {

using Folder = LibraryReader::Folder;

SnippetList::SnippetList(LibraryReader& library, QObject* parent)
    : QObject(parent), m_library(library)
{
    connect(&library, &LibraryReader::listed, this,
            [this](Folder folder, const QStringList& names) {
                if (folder == Folder::Snippets)
                    emit namesChanged(names);
            });
    connect(&library, &LibraryReader::notAnswering, this, [this](Folder folder) {
        if (folder == Folder::Snippets)
            emit notAnswering();
    });
    connect(&library, &LibraryReader::entryRead, this,
            [this](quint64 request, const QString& text) {
                if (request != m_read)
                    return;
                m_read = 0;
                emit copyReady(text);
            });
    // An unreadable file only ends the wait and emits nothing, so the clipboard keeps what it had.
    connect(&library, &LibraryReader::entryUnreadable, this, [this](quint64 request) {
        if (request == m_read)
            m_read = 0;
    });
    connect(&library, &LibraryReader::entryTooLarge, this,
            [this](quint64 request, qint64 size, qint64 largest) {
                if (request != m_read)
                    return;
                m_read = 0;
                emit tooLarge(m_name, size, largest);
            });
    connect(&library, &LibraryReader::timedOut, this, [this](quint64 request) {
        if (request != m_read)
            return;
        m_read = 0;
        emit notRead(m_name);
    });
}

QString SnippetList::NotReadText(const QString& name)
{
    return tr("The snippet \"%1\" could not be read: the Snippets folder is not answering.")
        .arg(name);
}

QString SnippetList::NotReadTitle()
{
    return tr("Snippet not read");
}

QString SnippetList::TooLargeText(const QString& name, qint64 size, qint64 largest)
{
    return tr("The snippet \"%1\" is too large to copy: it is %2, and Pastewren copies at most "
              "%3.")
        .arg(name, DataSizeText(size), DataSizeText(largest));
}

QString SnippetList::TooLargeTitle()
{
    return tr("Snippet too large");
}

void SnippetList::Refresh()
{
    // The menu opens at once with the snippets it had; the new listing fills it when it
    // arrives, even while it is open.
    m_library.List(Folder::Snippets);
    // Checked right after asking, so notAnswering goes out at once instead of waiting for the
    // listing.
    if (!m_library.IsAnswering(Folder::Snippets))
        emit notAnswering();
}

void SnippetList::Choose(int position, const QString& name)
{
    // The name is kept for the tooLarge and notRead messages, which come after the read's answer.
    m_name = name;
    m_read = m_library.Read(Folder::Snippets, position);
}

} // namespace pastewren
