#include "window/frmPastewren.h"

#include "app/autostartswitch.h"
#include "app/libraryaccess.h"
#include "app/snippetlist.h"
#include "app/templatelist.h"
#include "platform/platform.h"
#include "rules/aboutinfo.h"
#include "rules/libraryrules.h"
#include "rules/twips.h"
#include "window/captionbox.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"
#include "window/templatetextfield.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace pastewren {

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
    CreateControls();

    // Made after the controls: children go in the order they were made, and the controls that
    // show the lists go before them.
    m_templates = new TemplateList(*m_library, this);
    m_snippets = new SnippetList(*m_library, this);
    if (std::shared_ptr<Autostart> system = m_platform.StartAtLogin())
        m_startAtLogin = new AutostartSwitch(std::move(system), AutostartSwitch::kPatience, this);
    ConnectControls();
}

frmPastewren::~frmPastewren()
{
    // The list is a window of its own: close it while this form is still whole, so a pick in
    // progress ends its hold on the keyboard, and its last signals do not reach a half-destroyed
    // form.
    TemplateListPopup* list = cmbSelectionList->List();
    list->hide();
    disconnect(list, nullptr, this, nullptr);
}

QString frmPastewren::TemplatesFolder() const
{
    return m_library->FolderPath(LibraryReader::Folder::Templates);
}

QString frmPastewren::SnippetsFolder() const
{
    return m_library->FolderPath(LibraryReader::Folder::Snippets);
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
    // A desktop's panels may take their room only after the strip has started (GNOME Shell
    // publishes its top bar's seconds into a login): the start place follows them.
    m_platform.WatchWorkAreas([form = QPointer<frmPastewren>(this)] {
        if (form)
            form->Form_WorkAreaChange();
    });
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
        ShowPopupMenu(popupMenu->mnuHelp, at.onScreen);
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
    const QPoint to(TwipsToPixels(left), TwipsToPixels(top));
    if (to != pos())
        m_movedByUser = true;
    move(to);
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

void frmPastewren::Form_WorkAreaChange()
{
    if (blnDragging)
        return; // the release applies the limits of the area as it is then
    const TwipRect frame = Frame();
    TwipRect placed = frame;
    if (!m_movedByUser) {
        const TwipRect start = PlaceAtStart(kStartFrame, m_platform.Screens());
        placed.left = start.left;
        placed.top = start.top;
    } else {
        const QPointF centre(frame.left + frame.width / 2, frame.top + frame.height / 2);
        placed = ApplyEdgeLimits(frame, WorkAreaAt(centre), Measures());
    }
    if (placed != frame)
        SetFrame(placed);
}

void frmPastewren::Form_Pick()
{
    TemplateListPopup* list = cmbSelectionList->List();
    if (list->isVisible()) {
        // Asked again while the list is open: still the one list, now taking the pick.
        if (!list->ForPick()) {
            list->MakePick();
            m_platform.BeginKeyboardPick(list);
        }
        return;
    }
    RefreshTemplateList();
    list->Open(true);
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

void frmPastewren::RefreshTemplateList()
{
    m_templates->Refresh();
}

void frmPastewren::cmbSelectionList_Click()
{
    m_templates->Choose(cmbSelectionList->currentIndex());
}

void frmPastewren::cmbSelectionList_DropDown()
{
    // The list drops at once with what it holds; the new listing chooses again by position.
    RefreshTemplateList();
}

void frmPastewren::lstTemplates_Show()
{
    if (cmbSelectionList->List()->ForPick())
        m_platform.BeginKeyboardPick(cmbSelectionList->List());
}

void frmPastewren::lstTemplates_Pick(int position)
{
    m_templates->Choose(position);
    // Picked from the keyboard, the template is meant for pasting at once.
    if (cmbSelectionList->List()->ForPick())
        m_templates->Copy();
}

void frmPastewren::lstTemplates_Close()
{
    if (cmbSelectionList->List()->ForPick())
        m_platform.EndKeyboardPick();
}

void frmPastewren::cmdCopy_Click()
{
    Dummy->setFocus();
    m_templates->Copy();
}

void frmPastewren::PutOnClipboard(const QString& text)
{
    m_platform.ClearClipboard();
    m_platform.SetClipboardText(text);
    m_platform.Beep();
}

// ---- What the library reader answers ------------------------------------------------------

// The template and snippet lists take the answers about their files themselves.

void frmPastewren::OnSnippetNotRead(const QString& name)
{
    m_platform.ShowMessage(this, SnippetList::NotReadText(name), SnippetList::NotReadTitle(),
                           MessageButtons::Ok, MessageIcon::Stop);
}

void frmPastewren::OnSnippetTooLarge(const QString& name, qint64 size, qint64 largest)
{
    m_platform.ShowMessage(this, SnippetList::TooLargeText(name, size, largest),
                           SnippetList::TooLargeTitle(), MessageButtons::Ok, MessageIcon::Stop);
}

void frmPastewren::OnTimedOut(quint64 request)
{
    if (request == m_templateFolderEnsured) {
        m_templateFolderEnsured = 0;
        ShowFolderNotAnswering(LibraryReader::Folder::Templates);
    } else if (request == m_helpFileChecked) {
        m_helpFileChecked = 0;
        ShowFolderNotAnswering(LibraryReader::Folder::Program);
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

void frmPastewren::OnHelpFileChecked(quint64 request, const QString& helpFile)
{
    if (request != m_helpFileChecked)
        return;
    m_helpFileChecked = 0;
    if (helpFile.isEmpty()) {
        m_platform.ShowMessage(this,
                               tr("The Pastewren Help file is missing from the program folder. "
                                  "Cannot continue."),
                               tr("Help file missing"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    m_platform.ShellExecute(
        {this, QStringLiteral("open"), helpFile, QString(), m_platform.CurrentDirectory(), 1});
}

void frmPastewren::ShowFolderNotAnswering(LibraryReader::Folder folder)
{
    const QString text =
        folder == LibraryReader::Folder::Templates  ? TemplateList::NotAnsweringLine()
        : folder == LibraryReader::Folder::Snippets ? tr("The Snippets folder is not answering.")
                                                    : tr("The program folder is not answering.");
    m_platform.ShowMessage(this, text, tr("Folder not answering"), MessageButtons::Ok,
                           MessageIcon::Stop);
}

void frmPastewren::cmdEnd_Click()
{
    Exit();
}

void frmPastewren::Exit()
{
    Dummy->setFocus();
    const MessageAnswer answer =
        m_platform.ShowMessage(this, tr("Are you sure you wish to exit?"), tr("Are you sure?"),
                               MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    close();
    QCoreApplication::exit(0);
}

// ---- Popup menu ---------------------------------------------------------------------------

void frmPastewren::ShowPopupMenu(QMenu* menu, QPointF at)
{
    m_snippets->Refresh();
    // The tick shows what was last read and follows what is read now: the user may have changed
    // it in the desktop's own settings.
    if (m_startAtLogin)
        m_startAtLogin->Refresh();
    m_platform.ShowPopupMenu(menu, at);
}

void frmPastewren::Form_PickSnippet()
{
    // One menu at a time: a second request while one is open leaves it as it is.
    if (popupMenu->mnuHelp->isVisible() || popupMenu->mnuSnippets->isVisible())
        return;
    const TwipRect frame = Frame();
    m_platform.BeginKeyboardPick(popupMenu->mnuSnippets);
    ShowPopupMenu(popupMenu->mnuSnippets, QPointF(frame.left, frame.top + frame.height));
    m_platform.EndKeyboardPick();
}

void frmPastewren::mnuSnippet_Click(int index)
{
    m_snippets->Choose(index, popupMenu->SnippetName(index));
}

void frmPastewren::mnuSnippetsFolder_Click()
{
    // The right press that opened the menu has made sure the folder is there.
    if (SnippetsFolder().isEmpty()) {
        ShowFolderNotAnswering(LibraryReader::Folder::Snippets);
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
    m_platform.ShowMessage(this, AboutText(CurrentVersion()), tr("About Pastewren"),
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
    const QString what = on ? tr("Pastewren could not be set to start at login.")
                            : tr("Pastewren could not be stopped from starting at login.");
    // No reason: the system did not answer in time.
    const QString why =
        failure.reason.isEmpty() ? tr("its folder is not answering") : failure.reason;
    m_platform.ShowMessage(this,
                           what + QStringLiteral("\n\n") +
                               tr("%1 could not be written: %2.").arg(failure.place, why),
                           tr("Start at Login"), MessageButtons::Ok, MessageIcon::Stop);
}

void frmPastewren::mnuExit_Click()
{
    Exit();
}

} // namespace pastewren
