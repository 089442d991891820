// The strip's controls: what each one is, where it sits and how they are stacked, in twips, as
// laid out on the form; which handler each of their events runs; and Qt's events on the window,
// handed to the window's own handlers.
#include "window/frmPastewren.h"

#include "app/autostartswitch.h"
#include "app/snippetlist.h"
#include "app/templatelist.h"
#include "platform/platform.h"
#include "rules/twips.h"
#include "window/captionbox.h"
#include "window/pictures.h"
#include "window/picturewidget.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace pastewren {

namespace {

const char* const kTwipRectProperty = "twipRect";

template <typename Control>
Control* Place(Control* control, const char* name, const TwipRect& rect)
{
    control->setObjectName(QLatin1String(name));
    control->setProperty(kTwipRectProperty, QRectF(rect.left, rect.top, rect.width, rect.height));
    control->setGeometry(TwipsToPixels(rect.left, rect.top, rect.width, rect.height));
    return control;
}

QPushButton* PictureButton(Picture picture, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(PictureIcon(picture));
    button->setIconSize(QSize(12, 12));
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

const QColor kSurfaceRed(255, 0, 0);

PointerAt PointerFrom(const QMouseEvent* event)
{
    return {event->position() * kTwipsPerPixel, event->globalPosition() * kTwipsPerPixel};
}

} // namespace

void frmPastewren::CreateControls()
{
    setObjectName(QStringLiteral("frmPastewren"));
    setWindowTitle(QStringLiteral("Pastewren"));
    setWindowIcon(PictureIcon(Picture::ProgramIcon));
    // Qt shows tooltips only in the active window, and the strip leaves the focus, and so the
    // activation, to the program the user types in: its buttons' names would never show.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(TwipsToPixels(kStartFrame.width), TwipsToPixels(kStartFrame.height));
    move(TwipsToPixels(kStartFrame.left), TwipsToPixels(kStartFrame.top));

    imgIcon = Place(new PictureWidget(Picture::ProgramIcon, this), "imgIcon", {90, 30, 240, 240});
    picCaption = Place(new CaptionBox(this), "picCaption", {435, 45, 1320, 225});
    cmbSelectionList = Place(new TemplateChooser(this), "cmbSelectionList", {1838, 15, 7035, 315});
    txtComboText = Place(new TemplateTextField(this), "txtComboText", {1890, 60, 6720, 255});
    Dummy = Place(new QWidget(this), "Dummy", {6510, 105, 120, 135});
    cmdCopy =
        Place(PictureButton(Picture::CopyPage, tr("Copy"), this), "cmdCopy", {10230, 45, 225, 225});
    cmdEnd =
        Place(PictureButton(Picture::EndCross, tr("Exit"), this), "cmdEnd", {10455, 45, 225, 225});

    // The icon and the caption are part of the surface: presses on them drag the strip and
    // open the menu like presses on the red background.
    for (QWidget* surface : {static_cast<QWidget*>(imgIcon), static_cast<QWidget*>(picCaption)}) {
        surface->setEnabled(false);
        surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Dummy->setFocusPolicy(Qt::StrongFocus);
    cmbSelectionList->setAccessibleName(tr("Templates"));
    txtComboText->setAccessibleName(tr("Template text"));

    // Bottom to top: the text field lies over the chooser's own field, leaving only its
    // drop-down button in sight.
    for (QWidget* control :
         {static_cast<QWidget*>(imgIcon), Dummy, static_cast<QWidget*>(cmdEnd),
          static_cast<QWidget*>(picCaption), static_cast<QWidget*>(cmbSelectionList),
          static_cast<QWidget*>(txtComboText), static_cast<QWidget*>(cmdCopy)})
        control->raise();

    popupMenu = new PopupMenu(this);
}

TwipRect frmPastewren::ControlRect(const QWidget* control)
{
    const QRectF rect = control->property(kTwipRectProperty).toRectF();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// ---- Events, wired to the handlers --------------------------------------------------------

void frmPastewren::ConnectControls()
{
    cmbSelectionList->SetList(*m_templates);
    connect(m_templates, &TemplateList::namesChanged, this,
            [this] { cmbSelectionList->SetEntries(m_templates->Names()); });
    connect(m_templates, &TemplateList::positionChanged, cmbSelectionList,
            &TemplateChooser::ShowChosen);
    connect(m_templates, &TemplateList::textChanged, txtComboText, &TemplateTextField::SetFullText);
    connect(m_templates, &TemplateList::copyReady, this, &frmPastewren::PutOnClipboard);
    connect(m_snippets, &SnippetList::namesChanged, popupMenu, &PopupMenu::FillSnippetSlots);
    connect(m_snippets, &SnippetList::notAnswering, popupMenu, &PopupMenu::ShowNotAnswering);
    connect(m_snippets, &SnippetList::copyReady, this, &frmPastewren::PutOnClipboard);
    connect(m_snippets, &SnippetList::notRead, this, &frmPastewren::OnSnippetNotRead);
    connect(m_snippets, &SnippetList::tooLarge, this, &frmPastewren::OnSnippetTooLarge);

    TemplateListPopup* list = cmbSelectionList->List();
    connect(list, &TemplateListPopup::aboutToShow, this, &frmPastewren::lstTemplates_Show);
    connect(list, &TemplateListPopup::accepted, this, &frmPastewren::lstTemplates_Pick);
    connect(list, &TemplateListPopup::closed, this, &frmPastewren::lstTemplates_Close);

    connect(cmbSelectionList, &QComboBox::currentIndexChanged, this,
            &frmPastewren::cmbSelectionList_Click);
    connect(cmbSelectionList, &TemplateChooser::dropDown, this,
            &frmPastewren::cmbSelectionList_DropDown);
    connect(cmdCopy, &QPushButton::clicked, this, &frmPastewren::cmdCopy_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmPastewren::cmdEnd_Click);
    connect(popupMenu, &PopupMenu::snippetChosen, this, &frmPastewren::mnuSnippet_Click);
    connect(popupMenu->mnuSnippetsFolder, &QAction::triggered, this,
            &frmPastewren::mnuSnippetsFolder_Click);
    connect(popupMenu->mnuTemplateFolder, &QAction::triggered, this,
            &frmPastewren::mnuTemplateFolder_Click);
    connect(popupMenu->mnuPastewrenHelp, &QAction::triggered, this,
            &frmPastewren::mnuPastewrenHelp_Click);
    connect(popupMenu->mnuAbout, &QAction::triggered, this, &frmPastewren::mnuAbout_Click);
    connect(popupMenu->mnuVisitWebsite, &QAction::triggered, this,
            &frmPastewren::mnuVisitWebsite_Click);
    connect(popupMenu->mnuEmailAuthor, &QAction::triggered, this,
            &frmPastewren::mnuEmailAuthor_Click);
    connect(popupMenu->mnuStartAtLogin, &QAction::triggered, this,
            &frmPastewren::mnuStartAtLogin_Click);
    connect(popupMenu->mnuExit, &QAction::triggered, this, &frmPastewren::mnuExit_Click);

    if (m_startAtLogin) {
        connect(m_startAtLogin, &AutostartSwitch::read, popupMenu->mnuStartAtLogin,
                &QAction::setChecked);
        connect(m_startAtLogin, &AutostartSwitch::failed, this,
                &frmPastewren::ShowStartAtLoginFailed);
        connect(m_startAtLogin, &AutostartSwitch::notAnswering, this, [this](bool on) {
            ShowStartAtLoginFailed(on, {m_startAtLogin->Place(), QString()});
        });
    } else {
        popupMenu->mnuStartAtLogin->setVisible(false);
    }

    LibraryReader* reader = m_library.get();
    connect(reader, &LibraryReader::timedOut, this, &frmPastewren::OnTimedOut);
    connect(reader, &LibraryReader::ensured, this, &frmPastewren::OnEnsured);
    connect(reader, &LibraryReader::helpFileChecked, this, &frmPastewren::OnHelpFileChecked);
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

void frmPastewren::mousePressEvent(QMouseEvent* event)
{
    const PointerAt at = PointerFrom(event);
    if (!m_positionConfirmed) {
        // Right after the window is mapped, the window manager's reparenting can leave Qt
        // believing the window stands at 0,0; a resize would then move it there. The first
        // press shows where the window really is.
        m_positionConfirmed = true;
        const QPoint origin(TwipsToPixels(at.WindowOrigin().x()),
                            TwipsToPixels(at.WindowOrigin().y()));
        if (origin != pos())
            move(origin);
    }
    Form_MouseDown(event->button(), at);
}

void frmPastewren::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(PointerFrom(event));
}

void frmPastewren::mouseReleaseEvent(QMouseEvent* event)
{
    Form_MouseUp(event->button(), PointerFrom(event));
}

void frmPastewren::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click arrives as this event alone: it starts no drag.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        Form_DblClick(PointerFrom(event));
}

} // namespace pastewren
