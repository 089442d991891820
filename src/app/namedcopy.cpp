/*
 * Resolves one name to one library file and reads it through a reader of its own. Start lists the
 * folder, OnListed picks the single match and asks for its read, and the reader's answers end the
 * copy. m_read holds that read's request number, zero until it is asked for, so answers to any
 * other request are ignored. m_done lets only the first outcome out, either copyReady or
 * notCopied. Nothing here keeps time: the reader's notAnswering and timedOut signals end the wait.
 */
#include "app/namedcopy.h"

#include "rules/datasize.h"
#include "rules/namedentry.h"

namespace pastewren {

using Folder = LibraryReader::Folder;

namespace {

// Puts each name in double quotes and joins them with comma and space: {a, b} gives "a", "b".
QString Quoted(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << u'"' + name + u'"';
    return quoted.join(QStringLiteral(", "));
}

} // namespace

NamedCopy::NamedCopy(std::unique_ptr<LibraryReader> library, Folder folder, QString name,
                     QObject* parent)
    : QObject(parent), m_library(std::move(library)), m_folder(folder), m_name(std::move(name))
{
    connect(m_library.get(), &LibraryReader::listed, this, &NamedCopy::OnListed);
    connect(m_library.get(), &LibraryReader::notAnswering, this, [this](Folder folder) {
        // Before the listing: the folder said nothing in time. A read that stalls is answered
        // by timedOut.
        if (folder == m_folder && !m_read)
            Finish(NotAnsweringText(m_folder));
    });
    connect(m_library.get(), &LibraryReader::entryRead, this,
            [this](quint64 request, const QString& text) {
                // Sets m_done directly instead of calling Finish, which would emit notCopied.
                if (request == m_read && !m_done) {
                    m_done = true;
                    emit copyReady(text);
                }
            });
    connect(m_library.get(), &LibraryReader::entryTooLarge, this,
            [this](quint64 request, qint64 size, qint64 largest) {
                if (request == m_read)
                    Finish(TooLargeText(m_found, size, largest));
            });
    connect(m_library.get(), &LibraryReader::entryUnreadable, this, [this](quint64 request) {
        if (request == m_read)
            Finish(UnreadableText(m_found));
    });
    connect(m_library.get(), &LibraryReader::timedOut, this, [this](quint64 request) {
        if (request == m_read)
            Finish(NotAnsweringText(m_folder));
    });
}

void NamedCopy::Start()
{
    if (!m_library->Location())
        m_library->Locate();
    m_library->List(m_folder);
}

void NamedCopy::OnListed(Folder folder, const QStringList& names)
{
    // Ignores another folder's listing, and any listing once a read is asked for or an outcome
    // given, so a later listing of the same folder cannot start a second read.
    if (folder != m_folder || m_read || m_done)
        return;
    const NamedEntry entry = FindNamedEntry(names, m_name);
    // Exactly one match is read; no match, or several, ends the copy with the candidates
    // FindNamedEntry offers.
    if (entry.matches.size() == 1) {
        m_found = names[entry.matches.front()];
        m_read = m_library->Read(m_folder, entry.matches.front());
    } else if (entry.matches.empty()) {
        Finish(NoSuchNameText(m_folder, m_name, entry.candidates));
    } else {
        Finish(AmbiguousText(m_folder, m_name, int(entry.matches.size()), entry.candidates));
    }
}

void NamedCopy::Finish(const QString& why)
{
    // This guard covers every outcome, so a late timedOut after entryRead, for example, emits
    // nothing.
    if (m_done)
        return;
    m_done = true;
    emit notCopied(why);
}

QString NamedCopy::NoSuchNameText(Folder folder, const QString& name, const QStringList& nearest)
{
    if (folder == Folder::Snippets) {
        if (nearest.isEmpty())
            return tr("No snippet is named \"%1\".").arg(name);
        return tr("No snippet is named \"%1\"; the nearest: %2.").arg(name, Quoted(nearest));
    }
    if (nearest.isEmpty())
        return tr("No template is named \"%1\".").arg(name);
    return tr("No template is named \"%1\"; the nearest: %2.").arg(name, Quoted(nearest));
}

QString NamedCopy::AmbiguousText(Folder folder, const QString& name, int count,
                                 const QStringList& some)
{
    // The first of them shows how to name one whole.
    const QString example = some.value(0);
    if (folder == Folder::Snippets) {
        return tr("\"%1\" names %2 snippets (%3): give the one you mean with its group, as "
                  "\"%4\".")
            .arg(name, QString::number(count), Quoted(some), example);
    }
    return tr("\"%1\" names %2 templates (%3): give the one you mean with its group, as \"%4\".")
        .arg(name, QString::number(count), Quoted(some), example);
}

QString NamedCopy::NotAnsweringText(Folder folder)
{
    if (folder == Folder::Snippets)
        return tr("The Snippets folder is not answering: nothing was copied.");
    return tr("The Templates folder is not answering: nothing was copied.");
}

QString NamedCopy::TooLargeText(const QString& name, qint64 size, qint64 largest)
{
    return tr("\"%1\" is too large to copy: it is %2, and Pastewren copies at most %3.")
        .arg(name, DataSizeText(size), DataSizeText(largest));
}

QString NamedCopy::UnreadableText(const QString& name)
{
    return tr("\"%1\" could not be read: the file is gone or cannot be opened.").arg(name);
}

} // namespace pastewren
