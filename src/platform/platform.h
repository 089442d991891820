#pragma once

#include "app/pasteasked.h"
#include "rules/striplimits.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QMenu;
class QWidget;

namespace pastewren {

class Autostart;

// YesNo has Yes as its default answer (Enter), YesNoDefaultNo has No: for a question whose Yes
// cannot be undone.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
enum class MessageIcon { None, Question, Stop };
enum class MessageAnswer { Ok, Yes, No };

// A document or address handed to the desktop to open, with everything the shell is told.
struct ShellRequest {
    QWidget* owner = nullptr;
    QString verb;
    QString file;
    QString parameters;
    QString directory;
    int showCommand = 1; // shown normally
};

// What the clipboard held when it was asked for its text.
struct ClipboardAnswer {
    enum class Kind {
        Text,        // `text` is what it holds: empty where it holds no text
        NotAnswered, // the program that holds it gave no sign of life in time
        TooLarge,    // its text is larger than the library's largest file
    };
    Kind kind = Kind::Text;
    QString text;
};

// The window the user was typing in, as the desktop named it when asked: where a text picked from
// the keyboard is pasted (pastewren --paste).
// Everything the strip asks of the desktop goes through here, so that the window's logic can be
// run against a recording stand-in.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void ClearClipboard() = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // Asks for the text on the clipboard now, whoever put it there, and returns without waiting
    // for it: the program that holds it may be slow, or never answer. `answer` is called on this
    // thread, at once or later; never once the platform is gone.
    virtual void AskClipboardText(std::function<void(const ClipboardAnswer&)> answer) = 0;
    virtual void Beep() = 0;
    // Called once the strip has closed, before the program ends: what the program put on the
    // clipboard, and still has there, stays pasteable after it has ended.
    virtual void KeepClipboardAfterExit() = 0;

    // Whether a click on the strip leaves the keyboard focus in the program the user is typing
    // in: the strip then takes keys only while its list, menu or a question is open. Asked once,
    // before the strip's native window exists.
    virtual bool StripLeavesFocusAlone() = 0;
    // Called once, after the strip's native window exists and before it is first mapped.
    virtual void PrepareStripWindow(QWidget* window) = 0;
    // Moves the window into the always-on-top band, on top of it, or out of it. Its position and
    // size stay as they are.
    virtual void SetTopMost(QWidget* window, bool onTop) = 0;
    // Every screen in the virtual desktop, in twips, the primary screen first: its whole area
    // and its work area as the desktop has it now (panels, docks and monitors come and go).
    virtual QList<ScreenArea> Screens() = 0;
    // Calls back whenever a screen's work area may have changed: a panel that appears, moves or
    // goes, a monitor plugged in or out. A desktop's shell may publish its panels seconds after
    // the strip has started.
    virtual void WatchWorkAreas(std::function<void()> changed) = 0;

    // The template list is about to open at the user's key (pastewren --pick) rather than a
    // click: its keys must reach it, while the program the user types in keeps the focus, or
    // gets it back once the list has closed (EndKeyboardPick).
    virtual void BeginKeyboardPick(QWidget* list) = 0;
    // The list opened by BeginKeyboardPick has closed.
    virtual void EndKeyboardPick() = 0;
    // The window the user is typing in now, before any list opens; none where keys cannot be
    // sent to it (in a Wayland session, a Wayland program's; the desktop's own; the strip's).
    virtual std::optional<PasteTarget> TypingWindow() = 0;
    // Pastes the text just put on the clipboard into that window with the key it pastes with,
    // once the user has let go of every key. Nothing is sent where keys are still held after two
    // seconds, or where that window no longer has the focus: the text stays on the clipboard.
    // Returns at once; `finished` is called later, on this thread, once the paste is sent or given
    // up (a newer paste gives up one still waiting).
    virtual void PasteInto(const PasteTarget& target, const QString& text,
                           std::function<void()> finished) = 0;

    // Shows the menu at the given point of the virtual desktop, in twips, and returns once it
    // has closed; a chosen item has run its command by then.
    virtual void ShowPopupMenu(QMenu* menu, QPointF at) = 0;
    virtual MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title,
                                      MessageButtons buttons, MessageIcon icon) = 0;
    // Shows a dialog the user asked for to type in, beside the owner, and returns once it has
    // closed: true when it was accepted. It takes the keyboard focus, which the strip never does,
    // and the program the user typed in gets it back when it closes.
    virtual bool ShowDialog(QDialog* dialog, QWidget* owner) = 0;
    // Whether Shift is held in the user's input that is being handled now (a menu item's click).
    virtual bool ShiftHeld() = 0;

    // Hands the request to the desktop and returns at once; failures go unreported.
    virtual void ShellExecute(const ShellRequest& request) = 0;
    // Opens a text file in the user's text editor and returns at once; `failed` is called later,
    // on this thread, where no editor could be started for it.
    virtual void EditDocument(QWidget* owner, const QString& path,
                              std::function<void()> failed) = 0;

    // The desktop's switch for starting this copy of the program at login; none where the strip
    // has no way to set one (the menu then offers none).
    virtual std::shared_ptr<Autostart> StartAtLogin() = 0;

    virtual QString ProgramFolder() = 0;
    virtual QString CurrentDirectory() = 0;
};

} // namespace pastewren
