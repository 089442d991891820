/*
 * Stands in for the desktop in strip tests: most overrides append their name to calls, save their
 * arguments in public fields, and answer from fields the test set beforehand. Clipboard questions
 * queue in m_clipboardQuestions and are answered at once, unless holdClipboardAnswers is set; then
 * AnswerClipboard answers them all from the clipboard and its owner as they are at that moment.
 * Popup menus and dialogs hand the widget to the test's callbacks and read the outcome back from
 * it.
 */
#include "fakeplatform.h"

#include <QDialog>
#include <QWidget>

#include <utility>

namespace pastewren::testing {

void FakePlatform::ClearClipboard()
{
    calls << QStringLiteral("ClearClipboard");
    clipboard.reset();
}

void FakePlatform::SetClipboardText(const QString& text)
{
    calls << QStringLiteral("SetClipboardText");
    clipboard = text;
}

void FakePlatform::AskClipboardText(std::function<void(const ClipboardAnswer&)> answer)
{
    // Counted on asking, so a test holding answers back can see questions that are still
    // unanswered.
    ++clipboardAsked;
    m_clipboardQuestions << std::move(answer);
    if (!holdClipboardAnswers)
        AnswerClipboard();
}

void FakePlatform::AnswerClipboard()
{
    // Text is given only when the owner answers with text; a cleared clipboard then gives empty
    // text, and every other kind carries none.
    const ClipboardAnswer answer{clipboardOwner, clipboardOwner == ClipboardAnswer::Kind::Text
                                                     ? clipboard.value_or(QString())
                                                     : QString()};
    // The queue is emptied before any answer runs, so a callback that asks again queues a fresh
    // question instead of changing the list being walked.
    for (const auto& question : std::exchange(m_clipboardQuestions, {}))
        question(answer);
}

void FakePlatform::Beep()
{
    calls << QStringLiteral("Beep");
    ++beeps;
}

void FakePlatform::KeepClipboardAfterExit()
{
    calls << QStringLiteral("KeepClipboardAfterExit");
}

void FakePlatform::PrepareStripWindow(QWidget*)
{
    calls << QStringLiteral("PrepareStripWindow");
}

void FakePlatform::SetTopMost(QWidget* window, bool onTop)
{
    calls << QStringLiteral("SetTopMost");
    // Every request is recorded, including those made before the window exists.
    topMost << onTop;
    // Before the window exists, the only way to ask for it is its flags, as the real one does;
    // changing them has side effects on a tool window that the strip must survive.
    if (!window->windowHandle())
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

QList<ScreenArea> FakePlatform::Screens()
{
    return screens;
}

void FakePlatform::BeginKeyboardPick(QWidget*)
{
    calls << QStringLiteral("BeginKeyboardPick");
}

void FakePlatform::EndKeyboardPick()
{
    calls << QStringLiteral("EndKeyboardPick");
}

std::optional<PasteTarget> FakePlatform::TypingWindow()
{
    calls << QStringLiteral("TypingWindow");
    return typingWindow;
}

void FakePlatform::PasteInto(const PasteTarget& target, const QString& text,
                             std::function<void()> finished)
{
    calls << QStringLiteral("PasteInto");
    // With pasteSent false nothing is recorded, but finished is still called.
    if (pasteSent)
        pastes << Paste{target.window, text};
    if (finished)
        finished();
}

void FakePlatform::ShowPopupMenu(QMenu* menu, QPointF at)
{
    calls << QStringLiteral("ShowPopupMenu");
    popupPositions << at;
    if (onPopupMenu)
        onPopupMenu(menu);
}

MessageAnswer FakePlatform::ShowMessage(QWidget*, const QString& text, const QString& title,
                                        MessageButtons buttons, MessageIcon icon)
{
    calls << QStringLiteral("ShowMessage");
    messages.append({text, title, buttons, icon});
    // Queued answers are used first, in order; after that an Ok-only box gives Ok and any other
    // gives No.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

bool FakePlatform::ShowDialog(QDialog* dialog, QWidget*)
{
    calls << QStringLiteral("ShowDialog");
    // Preset to Rejected so that no callback, or one that does nothing, counts as a cancel; shown
    // so the callback finds live widgets.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    if (onDialog)
        onDialog(dialog);
    const bool accepted = dialog->result() == QDialog::Accepted;
    // Hidden whatever the callback did, so a dialog it left open ends up cancelled unless its
    // result was set to Accepted.
    dialog->hide();
    return accepted;
}

void FakePlatform::ShellExecute(const ShellRequest& request)
{
    calls << QStringLiteral("ShellExecute");
    shellRequests << request;
}

void FakePlatform::EditDocument(QWidget*, const QString& path, std::function<void()> failed)
{
    calls << QStringLiteral("EditDocument");
    // The path is recorded even when the editor then fails to start.
    edited << path;
    if (!editorStarts)
        failed();
}

QString FakePlatform::ProgramFolder()
{
    return programFolder;
}

QString FakePlatform::CurrentDirectory()
{
    return currentDirectory;
}

} // namespace pastewren::testing
