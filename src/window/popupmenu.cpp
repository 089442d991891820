#include "window/popupmenu.h"

#include "rules/libraryrules.h"
#include "window/hintstyle.h"

#include <QMenu>

#include <algorithm>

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
        connect(slot, &QAction::triggered, this, [this, i] { emit snippetChosen(i); });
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
    m_names = names;
    for (int i = 0; i < kSlotCount; ++i) {
        const bool set = i < names.size();
        mnuSnippet[i]->setText(set ? MenuCaption(names[i]) : tr("Not Set"));
        mnuSnippet[i]->setEnabled(set);
        mnuSnippet[i]->setVisible(true);
    }
    // The items beyond the slots are made only when "More" is opened: a folder of thousands of
    // snippets must not slow down every right press.
    mnuMoreSnippets->clear();
    m_moreFilled = false;
    mnuMoreSnippets->menuAction()->setVisible(names.size() > kSlotCount);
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
    const qsizetype count = m_names.size();
    if (count - kSlotCount <= kMoreGroupSize) {
        AddSnippetItems(mnuMoreSnippets, kSlotCount, count);
        return;
    }
    for (qsizetype from = kSlotCount; from < count; from += kMoreGroupSize) {
        const qsizetype to = std::min<qsizetype>(from + kMoreGroupSize, count);
        QMenu* group = mnuMoreSnippets->addMenu(MenuCaption(m_names[from]) + QStringLiteral(" – ") +
                                                MenuCaption(m_names[to - 1]));
        group->setStyle(mnuMoreSnippets->style());
        connect(group, &QMenu::aboutToShow, this, [this, group, from, to] {
            if (group->isEmpty())
                AddSnippetItems(group, from, to);
        });
    }
}

void PopupMenu::AddSnippetItems(QMenu* menu, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        QAction* item = menu->addAction(MenuCaption(m_names[i]));
        connect(item, &QAction::triggered, this, [this, i] { emit snippetChosen(int(i)); });
    }
}

QString PopupMenu::SnippetName(int index) const
{
    return index >= 0 && index < m_names.size() ? m_names[index] : QString();
}

} // namespace pastewren
