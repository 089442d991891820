/*
 * Gives the strip a desktop whose calls do nothing, call straight back or return a fixed answer,
 * so timings hold only the strip's own work and no benchmark touches the machine's clipboard,
 * windows or sound.
 */
#pragma once

#include "platform/platform.h"

namespace pastewren::bench {

// A desktop that does nothing, so that only the strip's own work is timed.
class QuietPlatform final : public Platform {
public:
    void ClearClipboard() override {}
    void SetClipboardText(const QString&) override {}
    void AskClipboardText(std::function<void(const ClipboardAnswer&)> answer) override
    {
        // The callback runs at once, inside the call, with a default-constructed answer, so
        // nothing waits on the event loop for the clipboard.
        answer({});
    }
    void Beep() override {}
    void KeepClipboardAfterExit() override {}
    bool StripLeavesFocusAlone() override { return true; }
    void PrepareStripWindow(QWidget*) override {}
    void SetTopMost(QWidget*, bool) override {}
    // One screen at the origin, 19200 by 12000 pixels, with the same rectangle given twice.
    QList<ScreenArea> Screens() override { return {{{0, 0, 19200, 12000}, {0, 0, 19200, 12000}}}; }
    void WatchWorkAreas(std::function<void()>) override {}
    void BeginKeyboardPick(QWidget*) override {}
    void EndKeyboardPick() override {}
    // A benchmark sends no keys to the machine's windows.
    std::optional<PasteTarget> TypingWindow() override { return std::nullopt; }
    void PasteInto(const PasteTarget&, const QString&, std::function<void()> finished) override
    {
        // Calls finished at once, so a caller waiting on the paste goes on without any keys being
        // sent.
        if (finished)
            finished();
    }
    void ShowPopupMenu(QMenu*, QPointF) override {}
    MessageAnswer ShowMessage(QWidget*, const QString&, const QString&, MessageButtons,
                              MessageIcon) override
    {
        return MessageAnswer::No;
    }
    bool ShowDialog(QDialog*, QWidget*) override { return false; }
    bool ShiftHeld() override { return false; }
    void ShellExecute(const ShellRequest&) override {}
    void EditDocument(QWidget*, const QString&, std::function<void()>) override {}
    std::shared_ptr<Autostart> StartAtLogin() override { return nullptr; }
    QString ProgramFolder() override { return {}; }
    QString CurrentDirectory() override { return {}; }
};

} // namespace pastewren::bench
