#include "app/templatelist.h"

#include "rules/datasize.h"
#include "rules/libraryrules.h"
#include "rules/templatematching.h"

#include <algorithm>
#include <utility>

namespace pastewren {

using Folder = LibraryReader::Folder;

namespace {

// Whether every name that contains all of `words` contains all of `before` too: each word typed
// before is part of one typed now. Typing on then only narrows what was found so far.
bool Narrows(const QStringList& words, const QStringList& before)
{
    return std::all_of(before.begin(), before.end(), [&](const QString& earlier) {
        return std::any_of(words.begin(), words.end(),
                           [&](const QString& word) { return word.contains(earlier); });
    });
}

} // namespace

TemplateList::TemplateList(LibraryReader& library, QObject* parent)
    : QAbstractListModel(parent), m_library(library)
{
    connect(&library, &LibraryReader::listed, this, &TemplateList::OnListed);
    connect(&library, &LibraryReader::notAnswering, this, &TemplateList::OnNotAnswering);
    connect(&library, &LibraryReader::entryRead, this, &TemplateList::OnEntryRead);
    connect(&library, &LibraryReader::entryUnreadable, this, &TemplateList::OnEntryUnreadable);
    connect(&library, &LibraryReader::entryTooLarge, this, &TemplateList::OnEntryTooLarge);
    connect(&library, &LibraryReader::timedOut, this, &TemplateList::OnTimedOut);
    connect(&m_keyMaker, &MatchKeyMaker::made, this, &TemplateList::OnKeysMade);
}

QString TemplateList::NotAnsweringLine()
{
    return tr("The Templates folder is not answering.");
}

QString TemplateList::NotReadText()
{
    // Shown in the template field, which has room for one short line.
    return tr("Not read: the Templates folder is not answering.");
}

QString TemplateList::CannotBeReadText()
{
    return tr("Not read: the file is gone or cannot be opened.");
}

QString TemplateList::NoMatchLine(const QString& typed)
{
    return tr("No template matches \u201C%1\u201D.").arg(typed.trimmed());
}

QString TemplateList::NoTemplatesLine()
{
    return tr("No templates yet: save .txt files in the Templates folder (right-click the strip, "
              "Template Folder).");
}

QString TemplateList::TooLargeText(qint64 size, qint64 largest)
{
    // Shown in the template field, which has room for one short line; the message for a snippet
    // says it at length.
    return tr("Too large to copy: %1 (at most %2).").arg(DataSizeText(size), DataSizeText(largest));
}

// ---- The listing ----------------------------------------------------------------------------

void TemplateList::Refresh()
{
    m_library.List(Folder::Templates);
    if (!m_library.IsAnswering(Folder::Templates))
        ShowNotAnswering();
}

void TemplateList::OnListed(Folder folder, const QStringList& names)
{
    if (folder != Folder::Templates)
        return;
    // The first listing chooses the first template; every later one, like the opening of the
    // list that asked for it, chooses again the position that was chosen before.
    const bool restore = m_filled;
    const int remembered = m_position;
    // A Copy still waiting for the chosen template's text (Enter pressed on a name just before
    // this listing arrived) is kept when that name is still where it was.
    const QString waitingFor = m_copyWaits && remembered >= 0 && remembered < m_names.size()
                                   ? m_names.at(remembered)
                                   : QString();
    // Opening the list lists the folder again, which mostly has not changed: then the names,
    // what they match and the open list stay as they are.
    const bool changed = names != m_names;
    if (!restore || m_notAnswering || changed) {
        beginResetModel();
        m_filled = true;
        m_notAnswering = false;
        if (changed) {
            m_keys.clear();
            m_keyMaker.Make(names);
        }
        m_names = names;
        m_matched.clear();
        Match();
        endResetModel();
        emit namesChanged();
    }
    if (m_names.isEmpty()) {
        m_position = -1;
        m_read = 0;
        m_copyWaits = false;
        emit positionChanged(-1);
        SetText(QString(), true);
        return;
    }
    if (!m_chooseWhenListed.isNull()) {
        const int named = int(m_names.indexOf(std::exchange(m_chooseWhenListed, QString())));
        if (named >= 0) {
            Choose(named);
            return;
        }
    }
    // The remembered position is chosen again where the list still reaches it; where nothing
    // was chosen, the first template is loaded first and then nothing is chosen.
    const bool restores = restore && remembered < m_names.size();
    if (!restores || remembered < 0)
        Choose(0);
    if (restores) {
        Choose(remembered);
        m_copyWaits = !waitingFor.isNull() && m_names.at(remembered) == waitingFor;
    }
}

void TemplateList::OnKeysMade(const QStringList& names, const std::vector<QString>& keys)
{
    // Keys for an older listing, or made here already because something was typed first, are
    // not wanted.
    if (m_keys.empty() && names == m_names)
        m_keys = keys;
}

void TemplateList::OnNotAnswering(Folder folder)
{
    if (folder == Folder::Templates)
        ShowNotAnswering();
}

void TemplateList::ShowNotAnswering()
{
    if (!m_notAnswering) {
        beginResetModel();
        m_notAnswering = true;
        endResetModel();
    }
    // Before any template was shown, the text field says it too: it is what the user sees.
    if (!m_filled)
        SetText(NotAnsweringLine(), false);
}

// ---- Finding by typing ----------------------------------------------------------------------

void TemplateList::SetTyped(const QString& typed)
{
    if (typed == m_typed)
        return;
    beginResetModel();
    m_typed = typed;
    m_words = SearchWords(typed);
    Match();
    endResetModel();
}

void TemplateList::Match()
{
    if (m_words.isEmpty()) {
        m_matches.clear();
        m_matched.clear();
        return;
    }
    if (m_keys.size() != std::size_t(m_names.size())) {
        m_keys.clear();
        m_keys.reserve(m_names.size());
        for (const QString& name : std::as_const(m_names))
            m_keys.push_back(NameMatchKey(name));
    }
    std::vector<int> matches;
    if (!m_matched.isEmpty() && Narrows(m_words, m_matched)) {
        for (const int position : m_matches) {
            if (ContainsAllWords(m_keys[std::size_t(position)], m_words))
                matches.push_back(position);
        }
    } else {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (ContainsAllWords(m_keys[i], m_words))
                matches.push_back(int(i));
        }
    }
    m_matches = std::move(matches);
    m_matched = m_words;
}

QString TemplateList::Notice() const
{
    if (m_notAnswering)
        return NotAnsweringLine();
    if (!m_filled)
        return QString();
    if (m_names.isEmpty())
        return NoTemplatesLine();
    if (!m_words.isEmpty() && m_matches.empty())
        return NoMatchLine(m_typed);
    return QString();
}

int TemplateList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const qsizetype names = m_words.isEmpty() ? m_names.size() : qsizetype(m_matches.size());
    return int(names) + (HasNotice() ? 1 : 0);
}

int TemplateList::PositionAt(int row) const
{
    const int nameRow = row - (HasNotice() ? 1 : 0);
    if (nameRow < 0)
        return -1;
    if (m_words.isEmpty())
        return nameRow < m_names.size() ? nameRow : -1;
    return std::size_t(nameRow) < m_matches.size() ? m_matches[std::size_t(nameRow)] : -1;
}

int TemplateList::RowOf(int position) const
{
    if (position < 0 || position >= m_names.size())
        return -1;
    int nameRow = position;
    if (!m_words.isEmpty()) {
        const auto found = std::lower_bound(m_matches.begin(), m_matches.end(), position);
        if (found == m_matches.end() || *found != position)
            return -1;
        nameRow = int(found - m_matches.begin());
    }
    return nameRow + (HasNotice() ? 1 : 0);
}

int TemplateList::FirstNameRow() const
{
    const int first = HasNotice() ? 1 : 0;
    return first < rowCount() ? first : -1;
}

QVariant TemplateList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const int position = PositionAt(index.row());
    return position >= 0 ? QVariant(ShownName(m_names[position])) : QVariant(Notice());
}

Qt::ItemFlags TemplateList::flags(const QModelIndex& index) const
{
    // The notice is read, not chosen.
    if (!index.isValid() || PositionAt(index.row()) < 0)
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// ---- The chosen template --------------------------------------------------------------------

void TemplateList::Choose(int position)
{
    m_position = position;
    emit positionChanged(position);
    if (position < 0 || position >= m_names.size())
        return;          // nothing is chosen, so no file is meant
    m_copyWaits = false; // a Copy is meant for the template it was pressed for
    m_read = m_library.Read(Folder::Templates, position);
}

void TemplateList::Copy()
{
    if (m_read) {
        // The chosen template is still being read: the Copy is done when its text arrives, and
        // dropped if it does not arrive in time.
        m_copyWaits = true;
        return;
    }
    if (m_copyable)
        emit copyReady(m_text);
}

void TemplateList::SetText(const QString& text, bool copyable)
{
    m_text = text;
    m_copyable = copyable;
    emit textChanged(m_text);
}

void TemplateList::OnEntryRead(quint64 request, const QString& text)
{
    if (request != m_read)
        return;
    m_read = 0;
    SetText(text, true);
    if (std::exchange(m_copyWaits, false))
        Copy();
}

void TemplateList::OnEntryUnreadable(quint64 request)
{
    // Deleted since the listing, or not readable: said where its text would be, so that Copy
    // copies nothing rather than the text of the template chosen before, under the new name.
    if (request != m_read)
        return;
    m_read = 0;
    m_copyWaits = false;
    SetText(CannotBeReadText(), false);
}

void TemplateList::OnEntryTooLarge(quint64 request, qint64 size, qint64 largest)
{
    // Not read at all, and said so where the text would be: Copy then copies nothing.
    if (request != m_read)
        return;
    m_read = 0;
    m_copyWaits = false;
    SetText(TooLargeText(size, largest), false);
}

void TemplateList::OnTimedOut(quint64 request)
{
    if (request != m_read)
        return;
    m_read = 0;
    m_copyWaits = false;
    SetText(NotReadText(), false);
}

} // namespace pastewren
