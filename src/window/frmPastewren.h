#pragma once

#include "app/librarylocation.h"
#include "app/libraryreader.h"
#include "rules/striplimits.h"

#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <memory>

class QMenu;
class QPushButton;

namespace pastewren {

class AutostartSwitch;
struct AutostartFailure;
class CaptionBox;
class Platform;
class PictureWidget;
class PopupMenu;
class TemplateChooser;
class SnippetList;
class TemplateList;
class TemplateTextField;

// Where the pointer was at a mouse event on the strip's surface.
struct PointerAt {
    QPointF inWindow; // X and Y: twips from the strip's top-left corner
    QPointF onScreen; // the same point in the virtual desktop, in twips

    // Where the strip stood when the event happened.
    QPointF WindowOrigin() const { return onScreen - inWindow; }
};

// The strip: a slim, red, title-less window that stays above all others, offers the templates in
// a drop-down list with a Copy button, and the snippets and commands in a popup menu.
// Each handler is named by its control and its event. The library is read by a LibraryReader,
// off the window's thread: whatever the folders do, the strip keeps answering the user.
class frmPastewren final : public QWidget {
    Q_OBJECT
public:
    frmPastewren(Platform& platform, std::unique_ptr<LibraryReader> library,
                 QWidget* parent = nullptr);
    // The library on the file system, at a place already known.
    frmPastewren(Platform& platform, LibraryLocation library, QWidget* parent = nullptr);
    ~frmPastewren() override;

    // The window's own events.
    void Form_Load();
    void Form_Activate();
    void Form_MouseDown(Qt::MouseButton button, const PointerAt& at);
    void Form_MouseMove(const PointerAt& at);
    void Form_MouseUp(Qt::MouseButton button, const PointerAt& at);
    void Form_DblClick(const PointerAt& at);
    // A screen's work area changed: until the user has moved the strip, it keeps to its start
    // place in the new area; once moved, it stays where the user left it, kept reachable.
    void Form_WorkAreaChange();
    // The user asked for the template list from the keyboard (pastewren --pick): it opens ready
    // for typing, Enter copies the highlighted template at once, and the keyboard goes back to
    // the program the user types in when it closes.
    void Form_Pick();
    // The user asked for the Snippets menu from the keyboard (pastewren --snippets): it opens
    // below the strip for the arrow keys, and the keyboard goes back to the program the user
    // types in when it closes.
    void Form_PickSnippet();

    // The template chooser and the buttons.
    void RefreshTemplateList();
    void cmbSelectionList_Click();
    void cmbSelectionList_DropDown();
    void cmdCopy_Click();
    void cmdEnd_Click();

    // The list that drops from the chooser.
    void lstTemplates_Show();
    void lstTemplates_Pick(int position);
    void lstTemplates_Close();

    // The popup menu's commands.
    void mnuSnippet_Click(int index);
    void mnuSnippetsFolder_Click();
    void mnuTemplateFolder_Click();
    void mnuPastewrenHelp_Click();
    void mnuAbout_Click();
    void mnuVisitWebsite_Click();
    void mnuEmailAuthor_Click();
    void mnuStartAtLogin_Click();
    void mnuExit_Click();

    // Empty until the library has been located.
    QString TemplatesFolder() const;
    QString SnippetsFolder() const;

    LibraryReader& Library() { return *m_library; }
    TemplateList& Templates() { return *m_templates; }
    // None where the system offers no way to start the program at login.
    AutostartSwitch* StartAtLogin() { return m_startAtLogin; }

    // The strip's outer frame and where it starts, in twips.
    static constexpr TwipRect kStartFrame{45, 45, 10710, 360};

    // The window's outer rectangle in twips: Left, Top, Width and Height.
    TwipRect Frame() const;

    // A control's place in twips, as it was laid out.
    static TwipRect ControlRect(const QWidget* control);

    // The controls, named as on the form.
    PictureWidget* imgIcon;
    CaptionBox* picCaption;
    TemplateChooser* cmbSelectionList;
    TemplateTextField* txtComboText;
    QWidget* Dummy;
    QPushButton* cmdCopy;
    QPushButton* cmdEnd;
    PopupMenu* popupMenu;

    // The window's state: all zero or false when it loads.
    bool blnDragging = false;
    double sngGrabX = 0;
    double sngGrabY = 0;
    std::int32_t lngFullWidth = 0;
    bool blnLeftPress = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowPopupMenu(QMenu* menu, QPointF at);
    void Exit();
    void PutOnClipboard(const QString& text);
    void CreateControls();
    // Wires the controls' and the lists' events to the handlers.
    void ConnectControls();
    void OnSnippetNotRead(const QString& name);
    void OnSnippetTooLarge(const QString& name, qint64 size, qint64 largest);
    void OnTimedOut(quint64 request);
    void OnEnsured(quint64 request);
    void OnHelpFileChecked(quint64 request, const QString& helpFile);
    void ShowFolderNotAnswering(LibraryReader::Folder folder);
    void ShowStartAtLoginFailed(bool on, const AutostartFailure& failure);
    void SetFrame(const TwipRect& frame);
    StripMeasures Measures() const;
    // The work area of the screen under the point: the strip's limits.
    TwipRect WorkAreaAt(QPointF point) const;

    Platform& m_platform;
    std::unique_ptr<LibraryReader> m_library;
    TemplateList* m_templates;
    SnippetList* m_snippets;
    AutostartSwitch* m_startAtLogin = nullptr;
    quint64 m_templateFolderEnsured = 0;
    quint64 m_helpFileChecked = 0;
    bool m_activated = false;
    bool m_positionConfirmed = false;
    // The user has dragged the strip: their place stands from then on.
    bool m_movedByUser = false;
};

} // namespace pastewren

using pastewren::frmPastewren;
