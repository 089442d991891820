#include "window/templatechooser.h"

#include "app/templatelist.h"
#include "rules/libraryrules.h"
#include "window/templatelistpopup.h"

#include <QSignalBlocker>
#include <QStringListModel>

namespace pastewren {

TemplateChooser::TemplateChooser(QWidget* parent) : QComboBox(parent)
{
    // Sized by the form, never by its entries: measuring a hundred thousand names takes long.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setModel(new QStringListModel(this));
}

void TemplateChooser::SetList(TemplateList& list)
{
    m_popup = new TemplateListPopup(list, this);
    connect(&list, &TemplateList::namesChanged, this, [this, &list] {
        // Each entry as the list shows it, group and all: its text is the chosen template's name
        // where the chooser tells it (to a screen reader, for one).
        QStringList entries;
        entries.reserve(list.Names().size());
        for (const QString& name : list.Names())
            entries.append(ShownName(name));
        SetEntries(entries);
    });
    connect(&list, &TemplateList::positionChanged, this, &TemplateChooser::ShowChosen);
}

void TemplateChooser::SetEntries(const QStringList& entries)
{
    const QSignalBlocker quiet(this);
    static_cast<QStringListModel*>(model())->setStringList(entries);
    setCurrentIndex(-1);
}

void TemplateChooser::ShowChosen(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void TemplateChooser::showPopup()
{
    emit dropDown();
    if (m_popup)
        m_popup->Open(false);
}

void TemplateChooser::hidePopup()
{
    if (m_popup)
        m_popup->hide();
}

} // namespace pastewren
