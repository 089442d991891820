#include "window/frmPastewren.h"

#include "app/autostartswitch.h"
#include "app/libraryaccess.h"
#include "platform/platform.h"
#include "rules/aboutinfo.h"
#include "rules/libraryrules.h"
#include "rules/twips.h"
#include "window/captionbox.h"
#include "window/pictures.h"
#include "window/picturewidget.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace pastewren {

namespace {

const char* const kTwipRectProperty = "twipRect";

// The strip's outer frame and where it starts, in twips.
constexpr TwipRect kStartFrame{45, 45, 10710, 360};
const QColor kSurfaceRed(255, 0, 0);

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

PointerAt PointerFrom(const QMouseEvent* event)
{
    return {event->position() * kTwipsPerPixel, event->globalPosition() * kTwipsPerPixel};
}

} // namespace

frmPastewren::frmPastewren(Platform& platform, LibraryLocation library, QWidget* parent)
    : frmPastewren(
          platform,
          std::make_unique<LibraryReader>(std::make_shared<FileSystemAccess>(std::move(library))),
          parent)
{
}

frmPastewren::frmPastewren(Platform& platform, std::unique_ptr<LibraryReader> library,
                           QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool |
                          (platform.StripLeavesFocusAlone() ? Qt::WindowDoesNotAcceptFocus
                                                            : Qt::WindowFlags())),
      m_platform(platform), m_library(std::move(library))
{
    setObjectName(QStringLiteral("frmPastewren"));
    setWindowTitle(QStringLiteral("Pastewren"));
    setWindowIcon(PictureIcon(Picture::ProgramIcon));
    setFixedSize(TwipsToPixels(kStartFrame.width), TwipsToPixels(kStartFrame.height));
    move(TwipsToPixels(kStartFrame.left), TwipsToPixels(kStartFrame.top));

    imgIcon = Place(new PictureWidget(Picture::ProgramIcon, this), "imgIcon", {90, 30, 240, 240});
    picCaption = Place(new CaptionBox(this), "picCaption", {435, 45, 1320, 225});
    cmbSelectionList = Place(new TemplateChooser(this), "cmbSelectionList", {1838, 15, 7035, 315});
    txtComboText = Place(new TemplateTextField(this), "txtComboText", {1890, 60, 6720, 255});
    Dummy = Place(new QWidget(this), "Dummy", {6510, 105, 120, 135});
    cmdCopy = Place(PictureButton(Picture::CopyPage, QStringLiteral("Copy"), this), "cmdCopy",
                    {10230, 45, 225, 225});
    cmdEnd = Place(PictureButton(Picture::EndCross, QStringLiteral("Exit"), this), "cmdEnd",
                   {10455, 45, 225, 225});

    // The icon and the caption are part of the surface: presses on them drag the strip and
    // open the menu like presses on the red background.
    for (QWidget* surface : {static_cast<QWidget*>(imgIcon), static_cast<QWidget*>(picCaption)}) {
        surface->setEnabled(false);
        surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Dummy->setFocusPolicy(Qt::StrongFocus);
    cmbSelectionList->setAccessibleName(QStringLiteral("Templates"));
    txtComboText->setAccessibleName(QStringLiteral("Template text"));

    // Bottom to top: the text field lies over the chooser's own field, leaving only its
    // drop-down button in sight.
    for (QWidget* control :
         {static_cast<QWidget*>(imgIcon), Dummy, static_cast<QWidget*>(cmdEnd),
          static_cast<QWidget*>(picCaption), static_cast<QWidget*>(cmbSelectionList),
          static_cast<QWidget*>(txtComboText), static_cast<QWidget*>(cmdCopy)})
        control->raise();

    popupMenu = new PopupMenu(this);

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

    if (std::shared_ptr<Autostart> system = m_platform.StartAtLogin()) {
        m_startAtLogin = new AutostartSwitch(std::move(system), AutostartSwitch::kPatience, this);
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
    connect(reader, &LibraryReader::listed, this, &frmPastewren::OnListed);
    connect(reader, &LibraryReader::notAnswering, this, &frmPastewren::OnNotAnswering);
    connect(reader, &LibraryReader::entryRead, this, &frmPastewren::OnEntryRead);
    connect(reader, &LibraryReader::entryUnreadable, this, &frmPastewren::OnEntryUnreadable);
    connect(reader, &LibraryReader::timedOut, this, &frmPastewren::OnTimedOut);
    connect(reader, &LibraryReader::ensured, this, &frmPastewren::OnEnsured);
    connect(reader, &LibraryReader::helpFileChecked, this, &frmPastewren::OnHelpFileChecked);
}

frmPastewren::~frmPastewren() = default;

QString frmPastewren::TemplatesFolder() const
{
    return m_library->FolderPath(LibraryReader::Folder::Templates);
}

QString frmPastewren::SnippetsFolder() const
{
    return m_library->FolderPath(LibraryReader::Folder::Snippets);
}

QString frmPastewren::TemplatesNotAnswering()
{
    return QStringLiteral("The Templates folder is not answering.");
}

QString frmPastewren::TemplateNotAnswering()
{
    return QStringLiteral("This template could not be read: the Templates folder is not "
                          "answering.");
}

TwipRect frmPastewren::ControlRect(const QWidget* control)
{
    const QRectF rect = control->property(kTwipRectProperty).toRectF();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

TwipRect frmPastewren::Frame() const
{
    return {PixelsToTwips(x()), PixelsToTwips(y()), PixelsToTwips(width()),
            PixelsToTwips(height())};
}

// ---- Window events ------------------------------------------------------------------------

void frmPastewren::Form_Load()
{
    // At the top-left of the work area, not of the screen: a desktop's panel there would lie
    // over the strip, hiding it and taking its clicks.
    const TwipRect start = PlaceAtStart(kStartFrame, m_platform.Screens());
    move(TwipsToPixels(start.left), TwipsToPixels(start.top));
    picCaption->DrawText(QStringLiteral("Pastewren by KZ"));
    m_platform.SetTopMost(this, true);
    m_library->Locate();
    RefreshTemplateList();
    if (m_startAtLogin)
        m_startAtLogin->Repair(); // a copy whose folder was moved is started from here now
}

void frmPastewren::Form_Activate()
{
    Dummy->setFocus();
    lngFullWidth = static_cast<std::int32_t>(PixelsToTwips(width()));
}

void frmPastewren::Form_MouseDown(Qt::MouseButton button, const PointerAt& at)
{
    if (button == Qt::RightButton) {
        blnLeftPress = false;
        ShowPopupMenu(at.onScreen);
    } else if (button == Qt::LeftButton) {
        blnLeftPress = true;
        blnDragging = true;
        sngGrabX = at.inWindow.x();
        sngGrabY = at.inWindow.y();
    }
}

void frmPastewren::Form_MouseMove(const PointerAt& at)
{
    if (!blnDragging)
        return;
    // Left + (X - sngGrabX), with Left where the window stood when the pointer moved: the
    // window system may not have carried out the previous move yet, and the grabbed point must
    // stay under the pointer all the same.
    const QPointF origin = at.WindowOrigin();
    const double left = origin.x() + (at.inWindow.x() - sngGrabX);
    const double top = origin.y() + (at.inWindow.y() - sngGrabY);
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void frmPastewren::Form_MouseUp(Qt::MouseButton button, const PointerAt& at)
{
    blnDragging = false;
    if (button == Qt::LeftButton)
        m_platform.SetTopMost(this, true);
    const TwipRect frame = Frame();
    const TwipRect limited = ApplyEdgeLimits(frame, WorkAreaAt(at.onScreen), Measures());
    if (limited != frame)
        SetFrame(limited);
}

void frmPastewren::Form_DblClick(const PointerAt& at)
{
    if (!blnLeftPress)
        return;
    const TwipRect frame = Frame();
    SetFrame(CollapseOrExpand(frame, WorkAreaAt(at.onScreen), Measures(), lngFullWidth));
}

StripMeasures frmPastewren::Measures() const
{
    const TwipRect caption = ControlRect(picCaption);
    const TwipRect chooser = ControlRect(cmbSelectionList);
    return MeasureStrip(caption.left, chooser.left, chooser.width);
}

TwipRect frmPastewren::WorkAreaAt(QPointF point) const
{
    // Asked at each release: the desktop's panels may have changed since the last one.
    const QList<ScreenArea> screens = m_platform.Screens();
    return screens.isEmpty() ? TwipRect{} : screens[ChooseScreen(screens, point)].work;
}

void frmPastewren::SetFrame(const TwipRect& frame)
{
    // Position first: a resize sends Qt's idea of the position along with the size.
    move(TwipsToPixels(frame.left), TwipsToPixels(frame.top));
    setFixedSize(TwipsToPixels(frame.width), TwipsToPixels(frame.height));
}

// ---- Template chooser and buttons ---------------------------------------------------------

// The list is refreshed when the folder's listing arrives (OnListed); until then it shows what
// it had, and from the moment the folder has not answered for a while, says so instead.
void frmPastewren::RefreshTemplateList()
{
    m_library->List(LibraryReader::Folder::Templates);
    if (!m_library->IsAnswering(LibraryReader::Folder::Templates))
        ShowTemplatesNotAnswering();
}

void frmPastewren::ShowTemplateList(const QStringList& names)
{
    // The first listing selects the first template; every later one, like the opening of the
    // list that asked for it, selects again the position that was selected before.
    const bool restore = m_listFilled;
    const int remembered = m_position;
    m_listFilled = true;
    cmbSelectionList->SetEntries(names);
    if (cmbSelectionList->count() > 0) {
        cmbSelectionList->setCurrentIndex(0);
    } else {
        m_position = -1;
        m_templateRead = 0;
        m_copyWaits = false;
        txtComboText->SetFullText(QString());
        m_textCopyable = true;
    }
    if (restore && remembered < cmbSelectionList->count())
        cmbSelectionList->setCurrentIndex(remembered);
}

void frmPastewren::ShowTemplatesNotAnswering()
{
    if (!cmbSelectionList->ShowsNotice())
        cmbSelectionList->ShowNotice(TemplatesNotAnswering());
    // Before any template was shown, the text field says it too: it is what the user sees.
    if (!m_listFilled)
        txtComboText->SetFullText(TemplatesNotAnswering());
}

void frmPastewren::cmbSelectionList_Click()
{
    if (cmbSelectionList->ShowsNotice())
        return;
    const int index = cmbSelectionList->currentIndex();
    m_position = index;
    if (index < 0)
        return;          // nothing is selected, so no file is meant
    m_copyWaits = false; // a Copy is meant for the template it was pressed for
    m_templateRead =
        m_library->Read(LibraryReader::Folder::Templates, cmbSelectionList->itemText(index));
}

void frmPastewren::cmbSelectionList_DropDown()
{
    // The list drops at once with what it holds; the new listing selects again by position.
    RefreshTemplateList();
}

void frmPastewren::cmdCopy_Click()
{
    Dummy->setFocus();
    if (m_templateRead) {
        // The chosen template is still being read: the Copy is done when its text arrives, and
        // dropped if it does not arrive in time.
        m_copyWaits = true;
        return;
    }
    CopyShownText();
}

void frmPastewren::CopyShownText()
{
    if (!m_textCopyable)
        return; // the text field shows why there is nothing to copy
    PutOnClipboard(txtComboText->FullText());
}

void frmPastewren::PutOnClipboard(const QString& text)
{
    m_platform.ClearClipboard();
    m_platform.SetClipboardText(text);
    m_platform.Beep();
}

// ---- What the library reader answers ------------------------------------------------------

void frmPastewren::OnListed(LibraryReader::Folder folder, const QStringList& names)
{
    if (folder == LibraryReader::Folder::Templates)
        ShowTemplateList(names);
    else if (folder == LibraryReader::Folder::Snippets)
        popupMenu->FillSnippetSlots(names);
}

void frmPastewren::OnNotAnswering(LibraryReader::Folder folder)
{
    if (folder == LibraryReader::Folder::Templates)
        ShowTemplatesNotAnswering();
    else if (folder == LibraryReader::Folder::Snippets)
        popupMenu->ShowNotAnswering();
}

void frmPastewren::OnEntryRead(quint64 request, const QString& text)
{
    if (request == m_templateRead) {
        m_templateRead = 0;
        txtComboText->SetFullText(text);
        m_textCopyable = true;
        if (std::exchange(m_copyWaits, false))
            CopyShownText();
    } else if (request == m_snippetRead) {
        m_snippetRead = 0;
        PutOnClipboard(text);
    }
}

void frmPastewren::OnEntryUnreadable(quint64 request)
{
    // A template that cannot be read leaves the shown text as it was; a Copy made while it was
    // being read is dropped rather than copy that text under the new name. A snippet that
    // cannot be read leaves the clipboard as it was.
    if (request == m_templateRead) {
        m_templateRead = 0;
        m_copyWaits = false;
    } else if (request == m_snippetRead) {
        m_snippetRead = 0;
    }
}

void frmPastewren::OnTimedOut(quint64 request)
{
    if (request == m_templateRead) {
        m_templateRead = 0;
        m_copyWaits = false;
        txtComboText->SetFullText(TemplateNotAnswering());
        m_textCopyable = false;
    } else if (request == m_snippetRead) {
        m_snippetRead = 0;
        m_platform.ShowMessage(this,
                               QStringLiteral("The snippet \"%1\" could not be read: the Snippets "
                                              "folder is not answering.")
                                   .arg(m_snippetName),
                               QStringLiteral("Snippet not read"), MessageButtons::Ok,
                               MessageIcon::Stop);
    } else if (request == m_templateFolderEnsured) {
        m_templateFolderEnsured = 0;
        ShowFolderNotAnswering(QStringLiteral("Templates"));
    } else if (request == m_helpFileChecked) {
        m_helpFileChecked = 0;
        ShowFolderNotAnswering(QStringLiteral("program"));
    }
}

void frmPastewren::OnEnsured(quint64 request)
{
    if (request != m_templateFolderEnsured)
        return;
    m_templateFolderEnsured = 0;
    m_platform.ShellExecute(
        {this, QStringLiteral("Open"), TemplatesFolder(), QString(), TemplatesFolder(), 1});
}

void frmPastewren::OnHelpFileChecked(quint64 request, bool exists)
{
    if (request != m_helpFileChecked)
        return;
    m_helpFileChecked = 0;
    const QString helpFile = HelpFilePath(m_library->FolderPath(LibraryReader::Folder::Program));
    if (!exists) {
        m_platform.ShowMessage(this,
                               QStringLiteral("The Pastewren Help file is missing from the "
                                              "program folder. Cannot continue."),
                               QStringLiteral("Help file missing"), MessageButtons::Ok,
                               MessageIcon::Stop);
        return;
    }
    m_platform.ShellExecute(
        {this, QStringLiteral("open"), helpFile, QString(), m_platform.CurrentDirectory(), 1});
}

void frmPastewren::ShowFolderNotAnswering(const QString& folderName)
{
    m_platform.ShowMessage(this, QStringLiteral("The %1 folder is not answering.").arg(folderName),
                           QStringLiteral("Folder not answering"), MessageButtons::Ok,
                           MessageIcon::Stop);
}

void frmPastewren::cmdEnd_Click()
{
    Exit();
}

void frmPastewren::Exit()
{
    Dummy->setFocus();
    const MessageAnswer answer = m_platform.ShowMessage(
        this, QStringLiteral("Are you sure you wish to exit?"), QStringLiteral("Are you sure?"),
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    close();
    QCoreApplication::exit(0);
}

// ---- Popup menu ---------------------------------------------------------------------------

void frmPastewren::ShowPopupMenu(QPointF at)
{
    // The menu opens at once with the snippets it had; the new listing fills it when it
    // arrives, even while it is open.
    m_library->List(LibraryReader::Folder::Snippets);
    if (!m_library->IsAnswering(LibraryReader::Folder::Snippets))
        popupMenu->ShowNotAnswering();
    // The tick shows what was last read and follows what is read now: the user may have changed
    // it in the desktop's own settings.
    if (m_startAtLogin)
        m_startAtLogin->Refresh();
    m_platform.ShowPopupMenu(popupMenu->mnuHelp, at);
}

void frmPastewren::mnuSnippet_Click(int index)
{
    // Read at the moment of the click: the file may have changed since the menu was built. A
    // file that cannot be read leaves the clipboard as it was.
    m_snippetName = popupMenu->SnippetName(index);
    m_snippetRead = m_library->Read(LibraryReader::Folder::Snippets, m_snippetName);
}

void frmPastewren::mnuSnippetsFolder_Click()
{
    // The right press that opened the menu has made sure the folder is there.
    if (SnippetsFolder().isEmpty()) {
        ShowFolderNotAnswering(QStringLiteral("Snippets"));
        return;
    }
    m_platform.ShellExecute(
        {this, QStringLiteral("Open"), SnippetsFolder(), QString(), SnippetsFolder(), 1});
}

void frmPastewren::mnuTemplateFolder_Click()
{
    // Opened once the folder is sure to be there (OnEnsured).
    m_templateFolderEnsured = m_library->Ensure(LibraryReader::Folder::Templates);
}

void frmPastewren::mnuPastewrenHelp_Click()
{
    // Opened, or reported missing, once the program folder has answered (OnHelpFileChecked).
    m_helpFileChecked = m_library->CheckHelpFile();
}

void frmPastewren::mnuAbout_Click()
{
    m_platform.ShowMessage(this, AboutText(CurrentVersion()), QStringLiteral("About Pastewren"),
                           MessageButtons::Ok, MessageIcon::None);
}

void frmPastewren::mnuVisitWebsite_Click()
{
    m_platform.ShellExecute({this, QStringLiteral("Open"), ProductPageUrl(), QString(),
                             m_platform.CurrentDirectory(), 1});
}

void frmPastewren::mnuEmailAuthor_Click()
{
    m_platform.ShellExecute(
        {this, QStringLiteral("Open"), MailUrl(), QString(), m_platform.CurrentDirectory(), 1});
}

void frmPastewren::mnuStartAtLogin_Click()
{
    // The tick moves once the system has answered: until then it keeps showing what is true.
    const bool wanted = popupMenu->mnuStartAtLogin->isChecked();
    popupMenu->mnuStartAtLogin->setChecked(m_startAtLogin->IsOn());
    m_startAtLogin->Switch(wanted);
}

void frmPastewren::ShowStartAtLoginFailed(bool on, const AutostartFailure& failure)
{
    const QString what = on ? QStringLiteral("Pastewren could not be set to start at login.")
                            : QStringLiteral("Pastewren could not be stopped from starting at "
                                             "login.");
    // No reason: the system did not answer in time.
    const QString why =
        failure.reason.isEmpty() ? QStringLiteral("its folder is not answering") : failure.reason;
    m_platform.ShowMessage(
        this, what + QStringLiteral("\n\n%1 could not be written: %2.").arg(failure.place, why),
        QStringLiteral("Start at Login"), MessageButtons::Ok, MessageIcon::Stop);
}

void frmPastewren::mnuExit_Click()
{
    Exit();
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
