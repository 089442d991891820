#pragma once

#include "platform/platform.h"

#include <memory>

namespace pastewren {

namespace native {
class SystemSound;
}

// The real desktop, through Qt and, where Qt has no word for it, the system's own calls.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void ClearClipboard() override;
    void SetClipboardText(const QString& text) override;
    void Beep() override;
    void KeepClipboardAfterExit() override;

    bool StripLeavesFocusAlone() override;
    void PrepareStripWindow(QWidget* window) override;
    void SetTopMost(QWidget* window, bool onTop) override;
    QList<ScreenArea> Screens() override;

    void ShowPopupMenu(QMenu* menu, QPointF at) override;
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title,
                              MessageButtons buttons, MessageIcon icon) override;

    void ShellExecute(const ShellRequest& request) override;

    QString ProgramFolder() override;
    QString CurrentDirectory() override;

private:
    std::unique_ptr<native::SystemSound> m_sound;
};

} // namespace pastewren
