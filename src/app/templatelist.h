#pragma once

#include "app/libraryreader.h"
#include "app/matchkeymaker.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace pastewren {

// The template list the strip shows: the names in the Templates folder, what the user has typed
// to find one and which names match it, the template chosen and its text. It asks the library
// reader for the listing and the chosen template's text and acts on the answers; the window
// shows what it holds and hands it the user's clicks and keys.
//
// As a list model it is what the open list shows: a line that says something (the folder is not
// answering, nothing matches, there are no templates yet), when there is something to say, then
// the names that match, in name order, each with its groups as the user reads it
// ("Support › Refund").
class TemplateList final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TemplateList(LibraryReader& library, QObject* parent = nullptr);

    // What the list and the text field say instead of names and texts.
    static QString NotAnsweringLine();
    static QString NotReadText();
    static QString CannotBeReadText();
    static QString NoMatchLine(const QString& typed);
    static QString NoTemplatesLine();
    static QString TooLargeText(qint64 size, qint64 largest);

    // ---- The listing
    // Asks the folder for its names afresh; until they arrive the list shows those it had, and
    // says so once the folder has not answered for a while.
    void Refresh();
    // The listed names: paths in the Templates folder, '/' between the levels (see LibraryEntry).
    const QStringList& Names() const { return m_names; }
    // Whether there is anything to show yet: a listing, or the word that none comes.
    bool Ready() const { return m_filled || m_notAnswering; }

    // ---- Finding by typing
    const QString& Typed() const { return m_typed; }
    // Narrows the list to the names that contain every typed word; an empty text shows them all.
    void SetTyped(const QString& typed);
    // The line above the names (see above); empty when there is nothing to say.
    QString Notice() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The position in Names() that a row shows, or -1 for the notice.
    int PositionAt(int row) const;
    // The row that shows a position, or -1 when it is not shown.
    int RowOf(int position) const;
    // The first row that shows a name, or -1 when none does.
    int FirstNameRow() const;

    // ---- The chosen template
    int Position() const { return m_position; }
    // Chooses the template at a position in Names() and reads its text, at once; -1 chooses none
    // and reads nothing.
    void Choose(int position);
    // Chooses the template of this name once the next listing arrives, where it holds it (a
    // template just saved); otherwise that listing chooses as any does.
    void ChooseWhenListed(const QString& name) { m_chooseWhenListed = name; }
    const QString& Text() const { return m_text; }
    // Hands the chosen template's text out for the clipboard (copyReady): at once, or when a read
    // under way arrives; never a text that says why there is none, nor one that did not arrive,
    // nor the text of the template chosen before.
    void Copy();

signals:
    // Names() holds a new listing.
    void namesChanged();
    void positionChanged(int position);
    void textChanged(const QString& text);
    void copyReady(const QString& text);

private:
    void OnListed(LibraryReader::Folder folder, const QStringList& names);
    void OnNotAnswering(LibraryReader::Folder folder);
    void OnEntryRead(quint64 request, const QString& text);
    void OnEntryUnreadable(quint64 request);
    void OnEntryTooLarge(quint64 request, qint64 size, qint64 largest);
    void OnTimedOut(quint64 request);
    void OnKeysMade(const QStringList& names, const std::vector<QString>& keys);
    void ShowNotAnswering();
    void SetText(const QString& text, bool copyable);
    // Works out which names match what is typed; the caller resets the model around it.
    void Match();
    bool HasNotice() const { return !Notice().isEmpty(); }

    LibraryReader& m_library;
    QStringList m_names;
    // Each name in the form typed words are compared with: made in the background for each new
    // listing, or when typed for before that is done.
    std::vector<QString> m_keys;
    MatchKeyMaker m_keyMaker;
    QString m_typed;
    QStringList m_words;
    // The positions that match, when something is typed, and the words they were found for.
    std::vector<int> m_matches;
    QStringList m_matched;
    // A listing has arrived: later ones choose again by position.
    bool m_filled = false;
    bool m_notAnswering = false;
    int m_position = -1;
    QString m_text;
    // False until the first listing has arrived, and while the text says why it is not a
    // template's: Copy then copies nothing.
    bool m_copyable = false;
    // The template being read, and whether a Copy waits for it.
    quint64 m_read = 0;
    bool m_copyWaits = false;
    QString m_chooseWhenListed;
};

} // namespace pastewren
