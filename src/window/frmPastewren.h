#pragma once

#include "app/entrycommands.h"
#include "app/libraryreader.h"
#include "app/snippetlist.h"
#include "app/stripcommands.h"
#include "app/stripframe.h"
#include "app/templatelist.h"
#include "app/templatepreview.h"
#include "platform/platform.h"
#include "window/popupmenu.h"
#include "window/startatloginitem.h"
#include "window/stripcontrols.h"
#include "window/stripmessages.h"
#include "window/templatechooser.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace pastewren {

namespace testing {
struct StripInside;
}

// The strip: a slim, red, title-less window that stays above all others, offers the templates in
// a drop-down list with a Copy button, and the snippets and commands in a popup menu. It shows
// and forwards: each handler, named by its control and its event, hands the user's action to
// what decides it (the lists, the frame, the commands) and carries out the answer. The library
// is read by a LibraryReader, off the window's thread: whatever the folders do, the strip keeps
// answering the user.
class frmPastewren final : public QWidget {
    Q_OBJECT
public:
    frmPastewren(Platform& platform, std::unique_ptr<LibraryReader> library,
                 QWidget* parent = nullptr);
    ~frmPastewren() override;

    // The window's own events; the mouse's come through SurfaceMouse.
    void Form_Load();
    void Form_Activate();
    void Form_MouseDown(Qt::MouseButton button, const PointerAt& at);
    void Form_MouseMove(const PointerAt& at);
    void Form_MouseUp(Qt::MouseButton button, const PointerAt& at);
    void Form_DblClick(const PointerAt& at);
    void Form_WorkAreaChange();
    // The user asked for the template list from the keyboard (pastewren --pick): it opens ready
    // for typing, Enter copies the highlighted template at once, and the keyboard goes back to
    // the program the user types in when it closes. With `paste` (pastewren --pick --paste) the
    // text copied is pasted, too, into the window the user was typing in.
    void Form_Pick(bool paste = false);
    // The user asked for the Snippets menu from the keyboard (pastewren --snippets): it opens
    // below the strip for the arrow keys, and the keyboard goes back to the program the user
    // types in when it closes; with `paste`, the snippet chosen is pasted there, too.
    void Form_PickSnippet(bool paste = false);
    // Another program asked for a template or snippet by its name (pastewren --copy): it is
    // found and read as it is for the list, on a reader of its own, and copied as Copy copies it,
    // as long as `stillAsked` says the asking program still waits; `done` hears what became of
    // it, with one line that says why where nothing was copied. With `paste`, what was copied is
    // pasted, too, into the window the user was typing in when the request came.
    void Form_CopyByName(LibraryReader::Folder folder, const QString& name,
                         std::function<bool()> stillAsked,
                         std::function<void(bool copied, const QString& why)> done,
                         bool paste = false);

    // The template chooser, the list that drops from it, and the buttons.
    void RefreshTemplateList() { m_templates->Refresh(); }
    void cmbSelectionList_Click() { m_templates->Choose(ui.cmbSelectionList->currentIndex()); }
    // The list drops at once with what it holds; the new listing chooses again by position.
    void cmbSelectionList_DropDown() { RefreshTemplateList(); }
    void lstTemplates_Show();
    void lstTemplates_Pick(int position);
    void lstTemplates_Close();
    void lstTemplates_Highlight(int position) { m_preview->Show(position); }
    void cmdCopy_Click();
    void cmdEnd_Click() { Exit(); }

    // The popup menu's commands. A snippet chosen with Shift held opens in the editor instead.
    void mnuSnippet_Click(int index);
    void mnuSnippetsFolder_Click() { m_commands->OpenSnippetsFolder(); }
    void mnuTemplateFolder_Click() { m_commands->OpenTemplatesFolder(); }
    void mnuNewTemplate_Click() { NewFromClipboard(LibraryReader::Folder::Templates); }
    void mnuNewSnippet_Click() { NewFromClipboard(LibraryReader::Folder::Snippets); }
    void mnuEditTemplate_Click();
    void mnuPastewrenHelp_Click() { m_commands->OpenHelp(); }
    void mnuAbout_Click() { m_messages.About(); }
    void mnuVisitWebsite_Click();
    void mnuEmailAuthor_Click();
    void mnuStartAtLogin_Click() { m_startAtLogin->Click(); }
    void mnuExit_Click() { Exit(); }

    LibraryReader& Library() { return *m_library; }
    TemplateList& Templates() { return *m_templates; }
    TemplatePreview& Preview() { return *m_preview; }
    // None where the system offers no way to start the program at login.
    AutostartSwitch* StartAtLogin() { return m_startAtLogin->Switch(); }

    // The window's outer rectangle in twips: Left, Top, Width and Height.
    TwipRect Frame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend struct testing::StripInside;

    // Wires the controls', the lists' and the commands' events to the handlers.
    void ConnectControls();
    void ShowPopupMenu(QMenu* menu, QPointF at);
    void Exit();
    void PutOnClipboard(const QString& text);
    // A template or snippet read for the clipboard: copied, and pasted where a pick from the
    // keyboard asked for it.
    void PickedTextReady(const QString& text);
    void Open(const QString& verb, const QString& file, const QString& directory);
    // A new template or snippet with the clipboard's text: its name asked, then written.
    void NewFromClipboard(LibraryReader::Folder folder);
    void NewFromClipboardAnswered(LibraryReader::Folder folder, const ClipboardAnswer& answer);
    // The menu's items that save the clipboard's text, as its owner last answered.
    void ShowClipboardAnswer(const ClipboardAnswer& answer);
    // Asks the name and group of a new entry with this text, the dialog filled in with
    // `entryName` ("Group/Name"); saves it when the user confirms.
    void AskEntryName(LibraryReader::Folder folder, const QString& text, const QString& entryName);
    void EntrySaved(LibraryReader::Folder folder, const QString& name);
    // An entry of that name is there: replaced when the user says so, or the name asked again.
    void EntryExists(LibraryReader::Folder folder, const QString& name, const QString& text);
    void EditFile(const QString& path);
    // Moves and sizes the window to the frame decided on, if any.
    void SetFrame(const std::optional<TwipRect>& frame);

    Platform& m_platform;
    std::unique_ptr<LibraryReader> m_library;
    StripControls ui;
    StripMessages m_messages;
    StripFrame m_frame;
    TemplateList* m_templates;
    TemplatePreview* m_preview;
    SnippetList* m_snippets;
    StripCommands* m_commands;
    EntryCommands* m_entries;
    StartAtLoginItem* m_startAtLogin;
    bool m_activated = false;
    // The latest choice of New Template or New Snippet from Clipboard, which the clipboard's
    // answer is for; an earlier one's answer is dropped.
    quint64 m_newFromClipboard = 0;
    // Whether the pick from the keyboard is pasted, and where.
    PasteAsked m_paste;
};

} // namespace pastewren

using pastewren::frmPastewren;
