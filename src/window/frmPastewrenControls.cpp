// The strip's wiring: which handler each event of its controls, its lists and its commands runs;
// and the window's own events from Qt, the surface's paint and the first showing.
#include "window/frmPastewren.h"

#include "platform/platform.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QPainter>
#include <QPushButton>

namespace pastewren {

namespace {

const QColor kSurfaceRed(255, 0, 0);

} // namespace

// ---- Events, wired to the handlers --------------------------------------------------------

void frmPastewren::ConnectControls()
{
    ui.cmbSelectionList->SetList(*m_templates);
    connect(m_templates, &TemplateList::textChanged, ui.txtComboText,
            &TemplateTextField::SetFullText);
    connect(m_templates, &TemplateList::positionChanged, ui.txtComboText, [this](int position) {
        const QStringList& names = m_templates->Names();
        ui.txtComboText->ShowTemplateName(
            position >= 0 && position < names.size() ? names.at(position) : QString());
    });
    connect(m_templates, &TemplateList::copyReady, this, &frmPastewren::PickedTextReady);
    connect(m_snippets, &SnippetList::namesChanged, ui.popupMenu, &PopupMenu::FillSnippetSlots);
    connect(m_snippets, &SnippetList::notAnswering, ui.popupMenu, &PopupMenu::ShowNotAnswering);
    connect(m_snippets, &SnippetList::copyReady, this, &frmPastewren::PickedTextReady);

    TemplateListPopup* list = ui.cmbSelectionList->List();
    connect(list, &TemplateListPopup::aboutToShow, this, &frmPastewren::lstTemplates_Show);
    connect(list, &TemplateListPopup::accepted, this, &frmPastewren::lstTemplates_Pick);
    connect(list, &TemplateListPopup::closed, this, &frmPastewren::lstTemplates_Close);
    connect(list, &TemplateListPopup::highlighted, this, &frmPastewren::lstTemplates_Highlight);
    connect(m_preview, &TemplatePreview::changed, list,
            [this, list] { list->ShowPreview(m_preview->Text(), m_preview->IsTemplateText()); });
    connect(ui.cmbSelectionList, &QComboBox::currentIndexChanged, this,
            &frmPastewren::cmbSelectionList_Click);
    connect(ui.cmbSelectionList, &TemplateChooser::dropDown, this,
            &frmPastewren::cmbSelectionList_DropDown);
    connect(ui.cmdCopy, &QPushButton::clicked, this, &frmPastewren::cmdCopy_Click);
    connect(ui.cmdEnd, &QPushButton::clicked, this, &frmPastewren::cmdEnd_Click);

    const PopupMenu* menu = ui.popupMenu;
    connect(menu, &PopupMenu::snippetChosen, this, &frmPastewren::mnuSnippet_Click);
    const std::pair<QAction*, void (frmPastewren::*)()> commands[] = {
        {menu->mnuSnippetsFolder, &frmPastewren::mnuSnippetsFolder_Click},
        {menu->mnuTemplateFolder, &frmPastewren::mnuTemplateFolder_Click},
        {menu->mnuNewTemplate, &frmPastewren::mnuNewTemplate_Click},
        {menu->mnuNewSnippet, &frmPastewren::mnuNewSnippet_Click},
        {menu->mnuEditTemplate, &frmPastewren::mnuEditTemplate_Click},
        {menu->mnuPastewrenHelp, &frmPastewren::mnuPastewrenHelp_Click},
        {menu->mnuAbout, &frmPastewren::mnuAbout_Click},
        {menu->mnuVisitWebsite, &frmPastewren::mnuVisitWebsite_Click},
        {menu->mnuEmailAuthor, &frmPastewren::mnuEmailAuthor_Click},
        {menu->mnuStartAtLogin, &frmPastewren::mnuStartAtLogin_Click},
        {menu->mnuExit, &frmPastewren::mnuExit_Click}};
    for (const auto& [item, handler] : commands)
        connect(item, &QAction::triggered, this, handler);

    connect(m_commands, &StripCommands::openFolder, this,
            [this](const QString& folder) { Open(QStringLiteral("Open"), folder, folder); });
    connect(m_commands, &StripCommands::openHelp, this, [this](const QString& helpFile) {
        Open(QStringLiteral("open"), helpFile, m_platform.CurrentDirectory());
    });
    connect(m_entries, &EntryCommands::saved, this, &frmPastewren::EntrySaved);
    // Asked once the answer's handling is over: the question, and the dialog after it, wait for
    // the user.
    connect(m_entries, &EntryCommands::exists, this, &frmPastewren::EntryExists,
            Qt::QueuedConnection);
    connect(m_entries, &EntryCommands::editFile, this, &frmPastewren::EditFile);
    m_messages.Follow(*m_snippets, *m_commands, m_startAtLogin->Switch());
    m_messages.Follow(*m_entries);
}

// ---- Qt's events, handed to the handlers --------------------------------------------------

void frmPastewren::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kSurfaceRed);
}

void frmPastewren::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated)
        return;
    // The strip becomes the program's active window once, when it first appears.
    m_activated = true;
    // Qt turns this off for tool windows whenever their flags change; this one is the program,
    // and closing it, however that happens, ends the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    m_platform.PrepareStripWindow(this);
    Form_Activate();
}

} // namespace pastewren
