#include "platform/qtplatform.h"

#include "app/autostart.h"
#include "platform/keyboardpick.h"
#include "platform/nativeplatform.h"
#include "platform/pastesender.h"
#include "platform/systemsound.h"
#include "rules/dialogplace.h"
#include "rules/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace pastewren {

QtPlatform::QtPlatform()
{
    // A session manager that saves the running programs at logout (xfce4-session does) would
    // start this strip again at the next login, beside the one Start at Login starts: one more
    // strip at every login, which unticking Start at Login would not stop. Start at Login is the
    // one way the strip comes back, so the session is told never to restart it, and nothing is
    // saved for it.
    const auto restartNever = [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    };
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, restartNever,
                     Qt::DirectConnection);
    QObject::connect(qApp, &QGuiApplication::saveStateRequest, qApp, restartNever,
                     Qt::DirectConnection);
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::AllowProgramAsKeeper()
{
    m_clipboard.AllowProgramAsKeeper();
}

void QtPlatform::ClearClipboard()
{
    m_clipboard.Clear();
}

void QtPlatform::SetClipboardText(const QString& text)
{
    m_clipboard.SetText(text);
}

void QtPlatform::AskClipboardText(std::function<void(const ClipboardAnswer&)> answer)
{
    m_clipboardReader.Ask(std::move(answer));
}

void QtPlatform::Beep()
{
    // Made at the first beep and kept: on X11 it talks to the sound server on a thread.
    if (!m_sound)
        m_sound = std::make_unique<native::SystemSound>();
    m_sound->Beep();
}

void QtPlatform::FinishSounds()
{
    if (m_sound)
        m_sound->Finish();
}

void QtPlatform::KeepClipboardAfterExit()
{
    m_clipboard.KeepAfterExit();
}

bool QtPlatform::StripLeavesFocusAlone()
{
    return native::StripLeavesFocusAlone();
}

void QtPlatform::PrepareStripWindow(QWidget* window)
{
    native::PrepareStripWindow(window);
}

void QtPlatform::SetTopMost(QWidget* window, bool onTop)
{
    // Changing the flag on the QWindow keeps the native window; QWidget::setWindowFlags would
    // unmap it and make a new one. Before the window exists, the widget's flags are all there is.
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    else
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    native::SetTopMost(window, onTop);
}

namespace {

TwipRect ToTwips(const QRect& pixels)
{
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()), PixelsToTwips(pixels.width()),
            PixelsToTwips(pixels.height())};
}

// The desktop publishes its work areas in the window system's own pixels; Qt's screens, scaled,
// keep their top-left corner there and shrink around it.
QRect WorkAreaOf(const QScreen& screen, const PublishedWorkAreas& published)
{
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    const QRect native(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
    const QRect work = pastewren::WorkAreaOf(native, published);
    return QRectF(QPointF(logical.topLeft()) + QPointF(work.topLeft() - logical.topLeft()) / ratio,
                  QSizeF(work.size()) / ratio)
        .toAlignedRect()
        .intersected(logical);
}

} // namespace

QList<ScreenArea> QtPlatform::Screens()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeOne(primary);
        screens.prepend(primary);
    }
    // Read anew each time: panels and monitors come and go while the strip runs.
    const PublishedWorkAreas published = native::ReadWorkAreas();
    QList<ScreenArea> areas;
    for (const QScreen* screen : std::as_const(screens))
        areas.append({ToTwips(screen->geometry()), ToTwips(WorkAreaOf(*screen, published))});
    if (areas.isEmpty()) {
        const TwipRect fallback{0, 0, PixelsToTwips(640), PixelsToTwips(480)};
        areas.append({fallback, fallback});
    }
    return areas;
}

void QtPlatform::WatchWorkAreas(std::function<void()> changed)
{
    // Qt follows the desktop's work area (_NET_WORKAREA on X11, the system's on Windows) into
    // each screen's available geometry; the strip reads the areas afresh when told.
    auto watchScreen = [changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, qApp,
                         [changed](const QRect&) { changed(); });
        QObject::connect(screen, &QScreen::geometryChanged, qApp,
                         [changed](const QRect&) { changed(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp,
                     [changed, watchScreen](QScreen* screen) {
                         watchScreen(screen);
                         changed();
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp,
                     [changed](QScreen*) { changed(); });
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp,
                     [changed](QScreen*) { changed(); });
}

void QtPlatform::BeginKeyboardPick(QWidget* list)
{
    if (!m_keyboardPick)
        m_keyboardPick = std::make_unique<native::KeyboardPick>();
    m_keyboardPick->Begin(list);
}

void QtPlatform::EndKeyboardPick()
{
    if (m_keyboardPick)
        m_keyboardPick->End();
}

std::optional<PasteTarget> QtPlatform::TypingWindow()
{
    return native::PasteSender::TypingWindow();
}

void QtPlatform::PasteInto(const PasteTarget& target, const QString& text,
                           std::function<void()> finished)
{
    const QByteArray instanceName = target.instanceName.toUtf8();
    const QByteArray className = target.className.toUtf8();
    const PasteKey key =
        PasteKeyFor(std::string_view(instanceName.constData(), std::size_t(instanceName.size())),
                    std::string_view(className.constData(), std::size_t(className.size())));
    // xterm and urxvt paste X's PRIMARY selection with their key, not the clipboard: it gets the
    // same text first.
    if (key == PasteKey::ShiftInsert)
        m_clipboard.SetSelectionText(text);
    if (!m_pasteSender)
        m_pasteSender = std::make_unique<native::PasteSender>();
    m_pasteSender->Send(target, key, std::move(finished));
}

void QtPlatform::ShowPopupMenu(QMenu* menu, QPointF at)
{
    menu->exec(QPoint(TwipsToPixels(at.x()), TwipsToPixels(at.y())));
}

namespace {

// Puts a dialog's frame at its place once the window manager has framed it. Before, the frame's
// size is not known, and X has no way to ask for a frame's place in a window's first map that
// every window manager honours: the window goes where the frame's estimate puts it, and is set
// right, for the frame it really has, when it is first shown.
class FramePlacer final : public QObject {
public:
    FramePlacer(QWidget& dialog, const TwipRect& strip, const TwipRect& work)
        : QObject(&dialog), m_strip(strip), m_work(work)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog's window exists once it is shown, and is framed once it is exposed.
        if (event->type() == QEvent::Show && watched == parent()) {
            if (QWindow* window = static_cast<QWidget*>(watched)->windowHandle())
                window->installEventFilter(this);
        } else if (event->type() == QEvent::Expose) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isExposed()) {
                window->removeEventFilter(this);
                parent()->removeEventFilter(this);
                const QSizeF frame = QSizeF(window->frameGeometry().size()) * kTwipsPerPixel;
                const QPointF at = PlaceDialog(m_strip, frame, m_work);
                const QPoint frameAt(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
                // Set even where Qt believes it there already: a window manager may have placed
                // it by its own rules (KWin centres a dialog over its window).
                window->setFramePosition(frameAt);
            }
        }
        return false;
    }

private:
    TwipRect m_strip;
    TwipRect m_work;
};

} // namespace

void QtPlatform::PlaceBesideStrip(QWidget& dialog, const QWidget& strip)
{
    // The dialog's frame is not known before it is shown: a title bar of the style's height and
    // a thin border stand in for it. Its size is what its layout asks for.
    dialog.ensurePolished();
    const QSize content = dialog.sizeHint();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const int border = 4;
    const QSizeF frame(PixelsToTwips(content.width() + 2 * border),
                       PixelsToTwips(content.height() + titleBar + 2 * border));
    const QRect stripPixels = strip.frameGeometry();
    const QList<ScreenArea> screens = Screens();
    const QPointF centre(PixelsToTwips(stripPixels.center().x()),
                         PixelsToTwips(stripPixels.center().y()));
    const TwipRect work = screens[ChooseScreen(screens, centre)].work;
    const TwipRect stripFrame = ToTwips(stripPixels);
    const QPointF at = PlaceDialog(stripFrame, frame, work);
    const QPoint frameAt(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
    // A placed window keeps its place: Qt no longer centres it over the strip, and the window
    // manager is told that the program chose it.
    dialog.move(frameAt + QPoint(border, titleBar + border));
    new FramePlacer(dialog, stripFrame, work);
}

MessageAnswer QtPlatform::ShowMessage(QWidget* owner, const QString& text, const QString& title,
                                      MessageButtons buttons, MessageIcon icon)
{
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Question ? QMessageBox::Question
                                      : icon == MessageIcon::Stop   ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons boxButtons =
        buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(boxIcon, title, text, boxButtons, owner);
    if (buttons != MessageButtons::Ok) {
        box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    if (owner)
        PlaceBesideStrip(box, *owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
}

bool QtPlatform::ShowDialog(QDialog* dialog, QWidget* owner)
{
    if (owner)
        PlaceBesideStrip(*dialog, *owner);
    // The user asked for it to type in: it asks for the keyboard focus as soon as it is shown.
    // When it closes, the window manager gives the focus back to the window that had it, as it
    // does after a question (the strip itself takes none).
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->raise();
        dialog->activateWindow();
    });
    return dialog->exec() == QDialog::Accepted;
}

bool QtPlatform::ShiftHeld()
{
    // The modifiers of the last input event: the click or key that chose the item.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void QtPlatform::ShellExecute(const ShellRequest& request)
{
    native::OpenDocument(request);
}

void QtPlatform::EditDocument(QWidget* owner, const QString& path, std::function<void()> failed)
{
    native::EditDocument(owner, path, std::move(failed));
}

std::shared_ptr<Autostart> QtPlatform::StartAtLogin()
{
    return MakeAutostart(native::ProgramPath());
}

QString QtPlatform::ProgramFolder()
{
    return native::ProgramFolder();
}

QString QtPlatform::CurrentDirectory()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace pastewren
