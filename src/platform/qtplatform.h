#pragma once

#include "platform/clipboardowner.h"
#include "platform/clipboardreader.h"
#include "platform/platform.h"

#include <memory>

namespace pastewren {

namespace native {
class KeyboardPick;
class PasteSender;
class SystemSound;
} // namespace native

// The real desktop, through Qt and, where Qt has no word for it, the system's own calls.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // For a program that runs the clipboard keeper when started under the keeper's name: where
    // no keeper program is found, the program's own file is started as the keeper.
    void AllowProgramAsKeeper();

    void ClearClipboard() override;
    void SetClipboardText(const QString& text) override;
    void AskClipboardText(std::function<void(const ClipboardAnswer&)> answer) override;
    void Beep() override;
    void KeepClipboardAfterExit() override;
    // For a program that ends right after its beep: lets the beep get under way first.
    void FinishSounds();

    bool StripLeavesFocusAlone() override;
    void PrepareStripWindow(QWidget* window) override;
    void SetTopMost(QWidget* window, bool onTop) override;
    QList<ScreenArea> Screens() override;
    void WatchWorkAreas(std::function<void()> changed) override;

    void BeginKeyboardPick(QWidget* list) override;
    void EndKeyboardPick() override;
    std::optional<PasteTarget> TypingWindow() override;
    void PasteInto(const PasteTarget& target, const QString& text,
                   std::function<void()> finished) override;
    void ShowPopupMenu(QMenu* menu, QPointF at) override;
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title,
                              MessageButtons buttons, MessageIcon icon) override;
    bool ShowDialog(QDialog* dialog, QWidget* owner) override;
    bool ShiftHeld() override;

    void ShellExecute(const ShellRequest& request) override;
    void EditDocument(QWidget* owner, const QString& path, std::function<void()> failed) override;

    std::shared_ptr<Autostart> StartAtLogin() override;

    QString ProgramFolder() override;
    QString CurrentDirectory() override;

private:
    // Puts a dialog of the strip where its title bar can be seen and dragged.
    void PlaceBesideStrip(QWidget& dialog, const QWidget& strip);

    std::unique_ptr<native::SystemSound> m_sound;
    std::unique_ptr<native::KeyboardPick> m_keyboardPick;
    std::unique_ptr<native::PasteSender> m_pasteSender;
    native::ClipboardOwner m_clipboard;
    native::ClipboardReader m_clipboardReader;
};

} // namespace pastewren
