#pragma once

#include <QObject>

#include <memory>

class QAction;

namespace pastewren {

class Autostart;
class AutostartSwitch;

// The menu's Start at Login item: ticked while the desktop starts this copy at login, as last
// read, and hidden where the system offers no way to start the program at login.
class StartAtLoginItem final : public QObject {
public:
    // `system` may be none.
    StartAtLoginItem(std::shared_ptr<Autostart> system, QAction* item, QObject* parent);

    // None where the system offers no way to start the program at login.
    AutostartSwitch* Switch() const { return m_switch; }

    // At start: an entry that starts a copy no longer there is pointed at this one.
    void Repair();
    // Before the menu shows: the user may have changed it in the desktop's own settings.
    void Refresh();
    // The user clicked the item: the switch is asked for the other state.
    void Click();

private:
    QAction* m_item;
    AutostartSwitch* m_switch = nullptr;
};

} // namespace pastewren
