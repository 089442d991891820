#include "window/templatechooser.h"

#include "window/hintstyle.h"

#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

namespace pastewren {

// The entries, or one notice that stands in their place and cannot be chosen.
class EntryModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    bool notice = false;

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return notice ? Qt::ItemNeverHasChildren : QStringListModel::flags(index);
    }
};

TemplateChooser::TemplateChooser(QWidget* parent)
    : QComboBox(parent), m_entries(new EntryModel(this))
{
    // Some styles place the list over the chosen entry, which means measuring every entry each
    // time the list opens; a plain list dropping below the chooser measures none.
    setStyle(new HintStyle(QStyle::SH_ComboBox_Popup, 0, this));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setModel(m_entries);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
}

void TemplateChooser::SetEntries(const QStringList& entries)
{
    const QSignalBlocker quiet(this);
    m_entries->notice = false;
    m_entries->setStringList(entries);
    setCurrentIndex(-1);
}

void TemplateChooser::ShowNotice(const QString& notice)
{
    const QSignalBlocker quiet(this);
    m_entries->notice = true;
    m_entries->setStringList({notice});
    setCurrentIndex(-1);
}

bool TemplateChooser::ShowsNotice() const
{
    return m_entries->notice;
}

void TemplateChooser::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

} // namespace pastewren
