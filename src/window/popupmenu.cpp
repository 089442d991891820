#include "window/popupmenu.h"

#include "rules/libraryrules.h"
#include "window/hintstyle.h"

#include <QMenu>

#include <algorithm>
#include <utility>

namespace pastewren {

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

PopupMenu::PopupMenu(QWidget* owner) : QObject(owner)
{
    mnuHelp = new QMenu(tr("Help"), owner);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));

    mnuSnippets = mnuHelp->addMenu(tr("S&nippets"));
    mnuSnippets->setObjectName(QStringLiteral("mnuSnippets"));
    mnuSnippetsNotice = mnuSnippets->addAction(tr("The Snippets folder is not answering."));
    mnuSnippetsNotice->setObjectName(QStringLiteral("mnuSnippetsNotice"));
    mnuSnippetsNotice->setEnabled(false);
    mnuSnippetsNotice->setVisible(false);
    mnuSnippetsHint =
        mnuSnippets->addAction(tr("No snippets yet: save .txt files in the Snippets folder."));
    mnuSnippetsHint->setObjectName(QStringLiteral("mnuSnippetsHint"));
    mnuSnippetsHint->setEnabled(false);
    mnuSnippetsHint->setVisible(false);
    for (int i = 0; i < kSlotCount; ++i) {
        QAction* slot = mnuSnippets->addAction(QStringLiteral("%1.").arg(i + 1));
        slot->setObjectName(QStringLiteral("mnuSnippet(%1)").arg(i));
        connect(slot, &QAction::triggered, this, [this, i] {
            if (std::size_t(i) < m_files->size())
                emit snippetChosen((*m_files)[std::size_t(i)]);
        });
        mnuSnippet[i] = slot;
    }
    mnuMoreSnippets = mnuSnippets->addMenu(tr("More"));
    mnuMoreSnippets->setObjectName(QStringLiteral("mnuMoreSnippets"));
    mnuMoreSnippets->menuAction()->setVisible(false);
    // Long menus scroll instead of spreading over the screen in columns.
    mnuMoreSnippets->setStyle(new HintStyle(QStyle::SH_Menu_Scrollable, 1, this));
    connect(mnuMoreSnippets, &QMenu::aboutToShow, this, &PopupMenu::FillMoreSnippets);

    mnuSnippetsFolder = AddItem(mnuHelp, "mnuSnippetsFolder", tr("&Snippets Folder"));
    mnuTemplateFolder = AddItem(mnuHelp, "mnuTemplateFolder", tr("&Template Folder"));
    mnuNewTemplate = AddItem(mnuHelp, "mnuNewTemplate", tr("New Te&mplate from Clipboard\u2026"));
    mnuNewSnippet = AddItem(mnuHelp, "mnuNewSnippet", tr("New Sni&ppet from Clipboard\u2026"));
    mnuEditTemplate = AddItem(mnuHelp, "mnuEditTemplate", tr("Ed&it Template"));
    mnuorhjkd = AddSeparator(mnuHelp, "mnuorhjkd");
    mnuPastewrenHelp = AddItem(mnuHelp, "mnuPastewrenHelp", tr("Pastewren &Help"));
    mnufghjcn = AddSeparator(mnuHelp, "mnufghjcn");
    mnuAbout = AddItem(mnuHelp, "mnuAbout", tr("&About"));
    mnuVisitWebsite = AddItem(mnuHelp, "mnuVisitWebsite", tr("Visit &Website"));
    mnuEmailAuthor = AddItem(mnuHelp, "mnuEmailAuthor", tr("&Email Author"));
    mnuStartAtLogin = AddItem(mnuHelp, "mnuStartAtLogin", tr("Start at &Login"));
    mnuStartAtLogin->setCheckable(true);
    mnukjdfgn = AddSeparator(mnuHelp, "mnukjdfgn");
    mnuExit = AddItem(mnuHelp, "mnuExit", tr("E&xit"));
}

void PopupMenu::FillSnippetSlots(const QStringList& names)
{
    mnuSnippetsNotice->setVisible(false);
    mnuSnippetsHint->setVisible(names.isEmpty());
    // The menu asks for the listing at every right press, and mostly nothing has changed: then
    // its submenus stay as they are, one the user has opened meanwhile included.
    if (names != m_names) {
        ++m_listingNumber;
        m_names = names;
        std::vector<Group> groups;
        std::vector<int> files;
        Split({0, m_names.size(), 0}, groups, files);
        m_files = std::make_shared<const std::vector<int>>(std::move(files));
        for (QMenu* group : std::as_const(mnuSnippetGroups)) {
            mnuSnippets->removeAction(group->menuAction());
            group->deleteLater();
        }
        mnuSnippetGroups.clear();
        for (const Group& group : groups)
            mnuSnippetGroups.append(AddGroupMenu(mnuSnippets, group, mnuSnippet[0]));
        // The items beyond the slots are made only when "More" is opened: a folder of thousands
        // of snippets must not slow down every right press.
        RemoveItems(mnuMoreSnippets);
        m_moreFilled = false;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const bool set = std::size_t(i) < m_files->size();
        mnuSnippet[i]->setText(set ? Caption((*m_files)[std::size_t(i)], 0) : tr("Not Set"));
        mnuSnippet[i]->setEnabled(set);
        mnuSnippet[i]->setVisible(true);
    }
    mnuMoreSnippets->menuAction()->setVisible(m_files->size() > std::size_t(kSlotCount));
}

void PopupMenu::ShowNotAnswering()
{
    // The snippets listed last stay, under the notice, as the template list keeps its names. A
    // folder that has never answered has none to show, and eight empty slots would read as an
    // empty folder: there is only the notice.
    mnuSnippetsNotice->setVisible(true);
    mnuSnippetsHint->setVisible(false);
    for (QAction* slot : mnuSnippet)
        slot->setVisible(!m_names.isEmpty());
}

void PopupMenu::FillMoreSnippets()
{
    if (m_moreFilled)
        return;
    m_moreFilled = true;
    FillMore(mnuMoreSnippets, m_files, 0);
}

void PopupMenu::Split(const Folder& folder, std::vector<Group>& groups,
                      std::vector<int>& files) const
{
    for (qsizetype i = folder.from; i < folder.to; ++i) {
        const QString& name = m_names[i];
        const qsizetype end = name.indexOf(kGroupSeparator, folder.level);
        if (end < 0) {
            files.push_back(int(i));
            continue;
        }
        // A group's names follow one another in the listing, which is in order level by level.
        const QStringView groupName = QStringView(name).sliced(folder.level, end - folder.level);
        if (!groups.empty() && groups.back().folder.to == i && groups.back().name == groupName) {
            ++groups.back().folder.to;
            continue;
        }
        groups.push_back({groupName, {i, i + 1, end + 1}});
    }
}

QMenu* PopupMenu::AddGroupMenu(QMenu* menu, const Group& group, QAction* before)
{
    auto* submenu = new QMenu(MenuCaption(group.name.toString()), menu);
    submenu->setObjectName(QStringLiteral("mnuSnippetGroup"));
    submenu->setStyle(mnuMoreSnippets->style());
    if (before)
        menu->insertMenu(before, submenu);
    else
        menu->addMenu(submenu);
    // Filled when it is first opened, as "More" is: a library of many groups costs a right press
    // no more than their names.
    connect(submenu, &QMenu::aboutToShow, this,
            [this, submenu, folder = group.folder, listing = m_listingNumber] {
                if (listing == m_listingNumber && submenu->isEmpty())
                    FillGroup(submenu, folder);
            });
    return submenu;
}

void PopupMenu::FillGroup(QMenu* menu, const Folder& folder)
{
    std::vector<Group> groups;
    std::vector<int> files;
    Split(folder, groups, files);
    for (const Group& group : groups)
        AddGroupMenu(menu, group);
    const auto shared = std::make_shared<const std::vector<int>>(std::move(files));
    AddSnippetItems(menu, shared, 0, std::min(shared->size(), std::size_t(kSlotCount)),
                    folder.level);
    if (shared->size() <= std::size_t(kSlotCount))
        return;
    QMenu* more = menu->addMenu(tr("More"));
    more->setStyle(mnuMoreSnippets->style());
    connect(more, &QMenu::aboutToShow, this,
            [this, more, shared, level = folder.level, listing = m_listingNumber] {
                if (listing == m_listingNumber && more->isEmpty())
                    FillMore(more, shared, level);
            });
}

void PopupMenu::FillMore(QMenu* more, const Positions& files, qsizetype level)
{
    const std::size_t count = files->size();
    if (count <= std::size_t(kSlotCount + kMoreGroupSize)) {
        AddSnippetItems(more, files, kSlotCount, count, level);
        return;
    }
    for (std::size_t from = kSlotCount; from < count; from += kMoreGroupSize) {
        const std::size_t to = std::min(from + kMoreGroupSize, count);
        QMenu* group = more->addMenu(Caption((*files)[from], level) + QStringLiteral(" – ") +
                                     Caption((*files)[to - 1], level));
        group->setStyle(more->style());
        connect(group, &QMenu::aboutToShow, this,
                [this, group, files, from, to, level, listing = m_listingNumber] {
                    if (listing == m_listingNumber && group->isEmpty())
                        AddSnippetItems(group, files, from, to, level);
                });
    }
}

void PopupMenu::AddSnippetItems(QMenu* menu, const Positions& files, std::size_t from,
                                std::size_t to, qsizetype level)
{
    for (std::size_t i = from; i < to; ++i) {
        const int position = (*files)[i];
        QAction* item = menu->addAction(Caption(position, level));
        // An item of an earlier listing names a position that may hold another snippet now.
        connect(item, &QAction::triggered, this, [this, position, listing = m_listingNumber] {
            if (listing == m_listingNumber)
                emit snippetChosen(position);
        });
    }
}

QString PopupMenu::Caption(int position, qsizetype level) const
{
    return MenuCaption(m_names[position].sliced(level));
}

void PopupMenu::RemoveItems(QMenu* menu)
{
    // The submenus made there go too: clear() leaves a submenu to its parent, which is this menu.
    for (QAction* item : menu->actions()) {
        if (QMenu* submenu = item->menu())
            submenu->deleteLater();
    }
    menu->clear();
}

QString PopupMenu::SnippetName(int index) const
{
    return index >= 0 && index < m_names.size() ? ShownName(m_names[index]) : QString();
}

} // namespace pastewren
