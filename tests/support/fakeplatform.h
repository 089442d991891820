#pragma once

#include "fakeautostart.h"

#include "platform/platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QMenu;

namespace pastewren::testing {

// Records what the strip asks of the desktop, and answers the way a test tells it to.
class FakePlatform final : public Platform {
public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons;
        MessageIcon icon;
    };

    // Every call by name, in order ("ClearClipboard", "SetClipboardText", "Beep", ...).
    QStringList calls;

    // The clipboard as another program would find it: no value once cleared.
    std::optional<QString> clipboard;
    // How the clipboard's owner answers when asked for its text: with the text, or not in time,
    // or with one too large. At once, unless the test holds the answers back and gives them with
    // AnswerClipboard.
    ClipboardAnswer::Kind clipboardOwner = ClipboardAnswer::Kind::Text;
    bool holdClipboardAnswers = false;
    int clipboardAsked = 0;
    int beeps = 0;
    QList<bool> topMost; // the onTop argument of each SetTopMost
    QList<ShellRequest> shellRequests;
    QList<Message> messages;
    QList<QPointF> popupPositions;

    // Answers to the next message boxes, in order; Ok or No once they run out.
    QList<MessageAnswer> answers;
    // What the user does while the popup menu is up: trigger an item, or nothing.
    std::function<void(QMenu*)> onPopupMenu;
    // What the user does while a dialog is open: fill it in and accept it, or nothing, which
    // cancels it. A dialog that refuses what it was given stays open, and is then cancelled.
    std::function<void(QDialog*)> onDialog;
    // The window the user types in, as the desktop names it; none: a Wayland program's, say.
    std::optional<PasteTarget> typingWindow = PasteTarget{0x2a00007, "gedit", "Gedit"};
    // Each paste sent: the window it went to and the text on the clipboard then.
    struct Paste {
        quint64 window;
        QString text;
    };
    QList<Paste> pastes;
    // Whether the user's keys are let go of, and the window still has the focus, by the time a
    // paste is sent.
    bool pasteSent = true;
    // Whether Shift is held as a menu item is chosen.
    bool shiftHeld = false;
    // The files handed to the text editor, and whether it starts for them.
    QStringList edited;
    bool editorStarts = true;

    // A 1280 x 800 screen without panels; tests give screens with work areas of their own.
    QList<ScreenArea> screens = {
        {{0, 0, 1280 * 15.0, 800 * 15.0}, {0, 0, 1280 * 15.0, 800 * 15.0}}};
    // Set once the strip watches the work areas: a test calls it after changing screens.
    std::function<void()> workAreasChanged;
    QString programFolder;
    QString currentDirectory = QStringLiteral("/current/directory");
    bool leavesFocusAlone = true;
    // Starting at login; a test that resets it has a system without it.
    std::shared_ptr<FakeAutostart> autostart = std::make_shared<FakeAutostart>();

    void ClearClipboard() override;
    void SetClipboardText(const QString& text) override;
    void AskClipboardText(std::function<void(const ClipboardAnswer&)> answer) override;
    // Answers every question held back, as the clipboard and its owner are now.
    void AnswerClipboard();
    void Beep() override;
    void KeepClipboardAfterExit() override;
    bool StripLeavesFocusAlone() override { return leavesFocusAlone; }
    void PrepareStripWindow(QWidget* window) override;
    void SetTopMost(QWidget* window, bool onTop) override;
    QList<ScreenArea> Screens() override;
    void WatchWorkAreas(std::function<void()> changed) override { workAreasChanged = changed; }
    void BeginKeyboardPick(QWidget* list) override;
    void EndKeyboardPick() override;
    std::optional<PasteTarget> TypingWindow() override;
    void PasteInto(const PasteTarget& target, const QString& text,
                   std::function<void()> finished) override;
    void ShowPopupMenu(QMenu* menu, QPointF at) override;
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title,
                              MessageButtons buttons, MessageIcon icon) override;
    bool ShowDialog(QDialog* dialog, QWidget* owner) override;
    bool ShiftHeld() override { return shiftHeld; }
    void ShellExecute(const ShellRequest& request) override;
    void EditDocument(QWidget* owner, const QString& path, std::function<void()> failed) override;
    std::shared_ptr<Autostart> StartAtLogin() override { return autostart; }
    QString ProgramFolder() override;
    QString CurrentDirectory() override;

private:
    QList<std::function<void(const ClipboardAnswer&)>> m_clipboardQuestions;
};

} // namespace pastewren::testing
