#pragma once

#include <QComboBox>

namespace pastewren {

class TemplateList;
class TemplateListPopup;

// The drop-down list of templates. What drops is a list of its own (TemplateListPopup), which
// the user narrows by typing; it tells, just before, that it is about to open, so the names can
// be read afresh first. Opening it costs the same with ten names or a hundred thousand.
class TemplateChooser final : public QComboBox {
    Q_OBJECT
public:
    explicit TemplateChooser(QWidget* parent);

    // The list it drops, whose names it offers and whose choice it shows; given once, before it
    // is first opened.
    void SetList(TemplateList& list);
    TemplateListPopup* List() const { return m_popup; }

    // Replaces every entry at once; nothing is selected afterwards and no signal is sent.
    void SetEntries(const QStringList& entries);
    // Selects an entry without telling anyone: the selection only shows what was chosen.
    void ShowChosen(int index);

    // The drop-down button, or the keys that open a combo box.
    void showPopup() override;
    void hidePopup() override;

signals:
    void dropDown();

private:
    TemplateListPopup* m_popup = nullptr;
};

} // namespace pastewren
