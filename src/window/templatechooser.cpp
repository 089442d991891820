#include "window/templatechooser.h"

#include "window/hintstyle.h"

#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

namespace pastewren {

TemplateChooser::TemplateChooser(QWidget* parent)
    : QComboBox(parent), m_entries(new QStringListModel(this))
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
    m_entries->setStringList(entries);
    setCurrentIndex(-1);
}

void TemplateChooser::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

} // namespace pastewren
