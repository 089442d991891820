#include "window/startatloginitem.h"

#include "app/autostartswitch.h"

#include <QAction>

namespace pastewren {

StartAtLoginItem::StartAtLoginItem(std::shared_ptr<Autostart> system, QAction* item,
                                   QObject* parent)
    : QObject(parent), m_item(item)
{
    if (!system) {
        item->setVisible(false);
        return;
    }
    m_switch = new AutostartSwitch(std::move(system), AutostartSwitch::kPatience, this);
    connect(m_switch, &AutostartSwitch::read, item, &QAction::setChecked);
}

void StartAtLoginItem::Repair()
{
    if (m_switch)
        m_switch->Repair();
}

void StartAtLoginItem::Refresh()
{
    if (m_switch)
        m_switch->Refresh();
}

void StartAtLoginItem::Click()
{
    if (!m_switch)
        return;
    // The tick moves once the system has answered: until then it keeps showing what is true.
    const bool wanted = m_item->isChecked();
    m_item->setChecked(m_switch->IsOn());
    m_switch->Switch(wanted);
}

} // namespace pastewren
