#include "window/frmPastewren.h"

#include "app/namedcopy.h"
#include "platform/platform.h"
#include "rules/aboutinfo.h"
#include "rules/entryname.h"
#include "rules/libraryrules.h"
#include "rules/twips.h"
#include "window/captionbox.h"
#include "window/frmNewEntry.h"
#include "window/startatloginitem.h"
#include "window/surfacemouse.h"
#include "window/templatelistpopup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>

#include <utility>

namespace pastewren {

frmPastewren::frmPastewren(Platform& platform, std::unique_ptr<LibraryReader> library,
                           QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool |
                          (platform.StripLeavesFocusAlone() ? Qt::WindowDoesNotAcceptFocus
                                                            : Qt::WindowFlags())),
      m_platform(platform), m_library(std::move(library)), ui(this), m_messages(platform, this),
      // Made after the controls: children go in the order they were made, and the controls
      // that show the lists go before them.
      m_templates(new TemplateList(*m_library, this)),
      m_preview(new TemplatePreview(*m_library, this)),
      m_snippets(new SnippetList(*m_library, this)),
      m_commands(new StripCommands(*m_library, this)),
      m_entries(new EntryCommands(*m_library, this))
{
    m_startAtLogin =
        new StartAtLoginItem(m_platform.StartAtLogin(), ui.popupMenu->mnuStartAtLogin, this);
    ConnectControls();
    new SurfaceMouse(this);
}

frmPastewren::~frmPastewren()
{
    // The list is a window of its own: close it while this form is still whole, so a pick in
    // progress ends its hold on the keyboard, and its last signals do not reach a half-destroyed
    // form.
    TemplateListPopup* list = ui.cmbSelectionList->List();
    list->hide();
    disconnect(list, nullptr, this, nullptr);
}

TwipRect frmPastewren::Frame() const
{
    return {PixelsToTwips(x()), PixelsToTwips(y()), PixelsToTwips(width()),
            PixelsToTwips(height())};
}

void frmPastewren::SetFrame(const std::optional<TwipRect>& frame)
{
    if (!frame)
        return;
    // Position first: a resize sends Qt's idea of the position along with the size.
    move(TwipsToPixels(frame->left), TwipsToPixels(frame->top));
    setFixedSize(TwipsToPixels(frame->width), TwipsToPixels(frame->height));
}

// ---- Window events ------------------------------------------------------------------------

void frmPastewren::Form_Load()
{
    const TwipRect start = StripFrame::Start(m_platform.Screens());
    move(TwipsToPixels(start.left), TwipsToPixels(start.top));
    ui.picCaption->DrawText(QStringLiteral("Pastewren by KZ"));
    m_platform.SetTopMost(this, true);
    // A desktop's panels may take their room only after the strip has started (GNOME Shell
    // publishes its top bar's seconds into a login): the start place follows them.
    m_platform.WatchWorkAreas([form = QPointer<frmPastewren>(this)] {
        if (form)
            form->Form_WorkAreaChange();
    });
    m_library->Locate();
    RefreshTemplateList();
    m_startAtLogin->Repair(); // a copy whose folder was moved is started from here now
}

void frmPastewren::Form_Activate()
{
    ui.Dummy->setFocus();
    m_frame.Shown(Frame());
}

void frmPastewren::Form_MouseDown(Qt::MouseButton button, const PointerAt& at)
{
    m_paste.CopyOnly(); // what is chosen with the mouse is copied only
    m_frame.Press(button, at.inWindow);
    if (button == Qt::RightButton)
        ShowPopupMenu(ui.popupMenu->mnuHelp, at.onScreen);
}

void frmPastewren::Form_MouseMove(const PointerAt& at)
{
    if (const std::optional<TwipRect> to = m_frame.Move(at, Frame()))
        move(TwipsToPixels(to->left), TwipsToPixels(to->top));
}

void frmPastewren::Form_MouseUp(Qt::MouseButton button, const PointerAt& at)
{
    if (button == Qt::LeftButton)
        m_platform.SetTopMost(this, true);
    // The screens are asked at each release: the desktop's panels may have changed since.
    SetFrame(m_frame.Release(at.onScreen, Frame(), m_platform.Screens(), ui.Measures()));
}

void frmPastewren::Form_DblClick(const PointerAt& at)
{
    SetFrame(m_frame.DoubleClick(at.onScreen, Frame(), m_platform.Screens(), ui.Measures()));
}

void frmPastewren::Form_WorkAreaChange()
{
    SetFrame(m_frame.WorkAreaChange(Frame(), m_platform.Screens(), ui.Measures()));
}

void frmPastewren::Form_Pick(bool paste)
{
    TemplateListPopup* list = ui.cmbSelectionList->List();
    // The window the user typed in, asked before the list opens.
    m_paste.Ask(paste, list->isVisible(), [this] { return m_platform.TypingWindow(); });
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

void frmPastewren::Form_PickSnippet(bool paste)
{
    // One menu at a time: a second request while one is open leaves it as it is.
    if (ui.popupMenu->mnuHelp->isVisible() || ui.popupMenu->mnuSnippets->isVisible())
        return;
    m_paste.Ask(paste, false, [this] { return m_platform.TypingWindow(); });
    const TwipRect frame = Frame();
    m_platform.BeginKeyboardPick(ui.popupMenu->mnuSnippets);
    ShowPopupMenu(ui.popupMenu->mnuSnippets, QPointF(frame.left, frame.top + frame.height));
    m_platform.EndKeyboardPick();
    // Closed without a snippet chosen: nothing to paste.
    m_paste.Forget();
}

void frmPastewren::Form_CopyByName(LibraryReader::Folder folder, const QString& name,
                                   std::function<bool()> stillAsked,
                                   std::function<void(bool copied, const QString& why)> done,
                                   bool paste)
{
    // The window the user typed in when they asked, before anything else can take the focus.
    const std::optional<PasteTarget> pasteTarget = paste ? m_platform.TypingWindow() : std::nullopt;
    auto* copy =
        new NamedCopy(std::make_unique<LibraryReader>(m_library->Access(), m_library->Patience()),
                      folder, name, this);
    connect(copy, &NamedCopy::copyReady, this,
            [this, copy, stillAsked, done, pasteTarget](const QString& text) {
                copy->deleteLater();
                // Now or never: a program that has given up waiting sees its clipboard unchanged.
                if (!stillAsked()) {
                    done(false, QString());
                    return;
                }
                PutOnClipboard(text);
                if (pasteTarget)
                    m_platform.PasteInto(*pasteTarget, text, {});
                done(true, QString());
            });
    connect(copy, &NamedCopy::notCopied, this, [copy, done](const QString& why) {
        copy->deleteLater();
        done(false, why);
    });
    copy->Start();
}

// ---- Template chooser and buttons ---------------------------------------------------------

void frmPastewren::lstTemplates_Show()
{
    if (ui.cmbSelectionList->List()->ForPick())
        m_platform.BeginKeyboardPick(ui.cmbSelectionList->List());
}

void frmPastewren::lstTemplates_Pick(int position)
{
    m_templates->Choose(position);
    // Picked from the keyboard, the template is meant for pasting at once.
    if (ui.cmbSelectionList->List()->ForPick()) {
        m_paste.Picked();
        m_templates->Copy();
    }
}

void frmPastewren::lstTemplates_Close()
{
    // Closed without a pick (Escape, nothing matched, a click elsewhere): nothing to paste.
    m_paste.Forget();
    m_preview->Show(-1);
    if (ui.cmbSelectionList->List()->ForPick())
        m_platform.EndKeyboardPick();
}

void frmPastewren::cmdCopy_Click()
{
    ui.Dummy->setFocus();
    m_paste.CopyOnly(); // a click copies only
    m_templates->Copy();
}

void frmPastewren::PutOnClipboard(const QString& text)
{
    m_platform.ClearClipboard();
    m_platform.SetClipboardText(text);
    m_platform.Beep();
}

void frmPastewren::PickedTextReady(const QString& text)
{
    PutOnClipboard(text);
    // Once only, and only for the text of the pick that asked for it, read in time.
    if (const std::optional<PasteTarget> target = m_paste.TakeWhenRead())
        m_platform.PasteInto(*target, text, {});
}

void frmPastewren::Exit()
{
    ui.Dummy->setFocus();
    if (!m_messages.ConfirmExit())
        return;
    close();
    QCoreApplication::exit(0);
}

// ---- Popup menu ---------------------------------------------------------------------------

void frmPastewren::ShowPopupMenu(QMenu* menu, QPointF at)
{
    m_snippets->Refresh();
    if (menu == ui.popupMenu->mnuHelp) {
        // What there is to save or edit now: the clipboard may have changed since the menu was
        // last open, by any program. The program that holds it may be slow to say, or never
        // say: the menu opens at once with what it said last (ShowClipboardAnswer), and follows
        // its answer.
        m_platform.AskClipboardText([strip = QPointer(this)](const ClipboardAnswer& answer) {
            if (strip)
                strip->ShowClipboardAnswer(answer);
        });
        const int chosen = m_templates->Position();
        ui.popupMenu->mnuEditTemplate->setEnabled(chosen >= 0 &&
                                                  chosen < m_templates->Names().size());
    }
    // The tick shows what was last read and follows what is read now.
    m_startAtLogin->Refresh();
    m_platform.ShowPopupMenu(menu, at);
}

void frmPastewren::mnuSnippet_Click(int index)
{
    const QString name = ui.popupMenu->SnippetName(index);
    if (m_platform.ShiftHeld()) {
        m_entries->Edit(LibraryReader::Folder::Snippets, index, name);
        return;
    }
    m_paste.Picked();
    m_snippets->Choose(index, name);
}

void frmPastewren::mnuEditTemplate_Click()
{
    const int chosen = m_templates->Position();
    if (chosen >= 0 && chosen < m_templates->Names().size())
        m_entries->Edit(LibraryReader::Folder::Templates, chosen, m_templates->Names().at(chosen));
}

void frmPastewren::NewFromClipboard(LibraryReader::Folder folder)
{
    // The text is asked for again, as it is when the user chose: whatever is copied while the
    // dialog is open is not what they meant to save. The dialog opens once it has come.
    const quint64 choice = ++m_newFromClipboard;
    m_platform.AskClipboardText(
        [strip = QPointer(this), folder, choice](const ClipboardAnswer& answer) {
            if (strip && strip->m_newFromClipboard == choice)
                strip->NewFromClipboardAnswered(folder, answer);
        });
}

void frmPastewren::NewFromClipboardAnswered(LibraryReader::Folder folder,
                                            const ClipboardAnswer& answer)
{
    ShowClipboardAnswer(answer);
    // A slow owner's answer may come once the user has gone on to another menu or question: a
    // dialog or message popping up over it would not be about what they are doing now.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    switch (answer.kind) {
    case ClipboardAnswer::Kind::NotAnswered:
        m_messages.ClipboardNotAnswering();
        return;
    case ClipboardAnswer::Kind::TooLarge:
        m_messages.ClipboardTooLarge(kLargestLibraryFile);
        return;
    case ClipboardAnswer::Kind::Text:
        break;
    }
    if (answer.text.isEmpty()) {
        m_messages.ClipboardHasNoText();
        return;
    }
    AskEntryName(folder, answer.text, SuggestEntryName(answer.text));
}

void frmPastewren::ShowClipboardAnswer(const ClipboardAnswer& answer)
{
    // An owner that did not answer, or whose text is too large, may well hold text: the items
    // stay, and choosing one says what became of it.
    const bool mayHoldText = answer.kind != ClipboardAnswer::Kind::Text || !answer.text.isEmpty();
    ui.popupMenu->mnuNewTemplate->setEnabled(mayHoldText);
    ui.popupMenu->mnuNewSnippet->setEnabled(mayHoldText);
}

void frmPastewren::AskEntryName(LibraryReader::Folder folder, const QString& text,
                                const QString& entryName)
{
    frmNewEntry dialog(m_platform, folder, this);
    const qsizetype slash = entryName.lastIndexOf(u'/');
    dialog.SetGroup(slash < 0 ? QString() : entryName.left(slash));
    dialog.SetName(entryName.mid(slash + 1));
    connect(m_entries, &EntryCommands::groupsListed, &dialog,
            [&dialog, folder](LibraryReader::Folder listed, const QStringList& groups) {
                if (listed == folder)
                    dialog.SetGroups(groups);
            });
    m_entries->ListGroups(folder);
    if (m_platform.ShowDialog(&dialog, this))
        m_entries->Save(folder, dialog.EntryName(), text, false);
}

void frmPastewren::EntrySaved(LibraryReader::Folder folder, const QString& name)
{
    if (folder == LibraryReader::Folder::Templates) {
        // The new template is the chosen one, ready to copy.
        m_templates->ChooseWhenListed(name);
        RefreshTemplateList();
    } else {
        m_snippets->Refresh();
    }
}

void frmPastewren::EntryExists(LibraryReader::Folder folder, const QString& name,
                               const QString& text)
{
    if (m_messages.ConfirmReplace(folder, name))
        m_entries->Save(folder, name, text, true);
    else
        AskEntryName(folder, text, name); // another name, or Cancel
}

void frmPastewren::EditFile(const QString& path)
{
    m_platform.EditDocument(this, path, [form = QPointer<frmPastewren>(this), path] {
        if (form)
            form->m_messages.NotOpened(QDir::toNativeSeparators(path));
    });
}

void frmPastewren::mnuVisitWebsite_Click()
{
    Open(QStringLiteral("Open"), ProductPageUrl(), m_platform.CurrentDirectory());
}

void frmPastewren::mnuEmailAuthor_Click()
{
    Open(QStringLiteral("Open"), MailUrl(), m_platform.CurrentDirectory());
}

void frmPastewren::Open(const QString& verb, const QString& file, const QString& directory)
{
    m_platform.ShellExecute({this, verb, file, QString(), directory, 1});
}

} // namespace pastewren
