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
    // The highlighted template's beginning, as it will be pasted (see PreviewLines).
    QLabel* lblPreview;

    // Shows a template's beginning in the preview, or, when it is no template's text, what it
    // says instead; nothing while it is being read.
    void ShowPreview(const QString& text, bool isTemplateText);

signals:
    // The list is about to appear on the screen.
    void aboutToShow();
    // The user picked the template at this position in the list's names.
    void accepted(int position);
    // The highlight, while the list is open, is on the template at this position; -1 on none.
    void highlighted(int position);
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
    void FillPreview();
    int PreviewHeight() const;

    TemplateList& m_list;
    QWidget* m_chooser;
    bool m_forPick = false;
    QElapsedTimer m_openAsked; // invalid when no opening waits
    // The name highlighted before a new listing came: kept highlighted if still there.
    QString m_highlighted;
    bool m_typing = false;
    // What the preview shows, before it is cut to its width.
    QString m_previewText;
    bool m_previewIsText = false;
};

} // namespace pastewren
