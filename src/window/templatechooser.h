#pragma once

#include <QComboBox>

namespace pastewren {

class EntryModel;

// A drop-down list without typing that tells, just before its list drops, that it is about to
// open, so the entries can be read afresh first. Opening it costs the same with ten entries or
// a hundred thousand.
class TemplateChooser final : public QComboBox {
    Q_OBJECT
public:
    explicit TemplateChooser(QWidget* parent);

    // Replaces every entry at once; nothing is selected afterwards and no signal is sent.
    void SetEntries(const QStringList& entries);
    // Shows a notice in place of the entries, as one greyed line that cannot be chosen; nothing
    // is selected afterwards and no signal is sent. SetEntries() ends it.
    void ShowNotice(const QString& notice);
    bool ShowsNotice() const;

    void showPopup() override;

signals:
    void dropDown();

private:
    EntryModel* m_entries;
};

} // namespace pastewren
