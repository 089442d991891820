#pragma once

#include <QElapsedTimer>
#include <QFrame>

class QLabel;
class QLineEdit;
class QListView;

namespace pastewren {

class TemplateList;

// The list that drops from the template chooser: a field at its top for what the user types to
// find a template, and below it the names that match (or a line saying why there are none).
// Keys typed while it is open go to the field; the arrows, Enter and Escape to the list.
class TemplateListPopup final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    // Drops from below the chooser, over the other windows.
    TemplateListPopup(TemplateList& list, QWidget* chooser);

    // Opens the list; one that has nothing to show yet opens when it has, if that is within a few
    // seconds. Opened for a pick, Enter is meant to copy at once (the owner decides: accepted()).
    void Open(bool forPick);
    bool ForPick() const { return m_forPick; }
    // A list already open becomes one opened for a pick.
    void MakePick() { m_forPick = true; }

    // The row the arrows and Enter work on; -1 when none.
    int HighlightedRow() const;

    QLineEdit* txtFind;
    // What the list has to say (no templates yet, nothing matches, the folder is not answering),
    // wrapped over as many lines as it takes: a row of the list would cut it off.
    QLabel* lblNotice;
    QListView* lstTemplates;

signals:
    // The list is about to appear on the screen.
    void aboutToShow();
    // The user picked the template at this position in the list's names.
    void accepted(int position);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowNow();
    void OnTyped(const QString& typed);
    void OnListReset();
    void ShowNotice();
    void Accept(int row);
    void Highlight(int row);
    void Place();

    TemplateList& m_list;
    QWidget* m_chooser;
    bool m_forPick = false;
    QElapsedTimer m_openAsked; // invalid when no opening waits
    // The name highlighted before a new listing came: kept highlighted if still there.
    QString m_highlighted;
    bool m_typing = false;
};

} // namespace pastewren
