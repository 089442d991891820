#pragma once

#include <QComboBox>
#include <QElapsedTimer>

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

    // An empty list does not drop: asked to open before its entries (or a notice) have arrived,
    // it drops when they arrive, if that is within a few seconds.
    void showPopup() override;

signals:
    void dropDown();

private:
    void DropIfAsked();

    EntryModel* m_entries;
    QElapsedTimer m_dropAsked; // invalid when no drop waits
};

} // namespace pastewren
