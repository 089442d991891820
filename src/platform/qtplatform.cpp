#include "platform/qtplatform.h"

#include "platform/keeperlaunch.h"
#include "platform/nativeplatform.h"
#include "rules/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace pastewren {

void QtPlatform::ClearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void QtPlatform::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::Beep()
{
    if (!m_sound)
        m_sound = native::MakeSystemSound();
    m_sound->Beep();
}

void QtPlatform::KeepClipboardAfterExit()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Only an X11 selection dies with its owner; Windows and macOS keep the clipboard themselves.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !clipboard->ownsClipboard())
        return;
    // The strip's closing reaches the display before the keeper is started.
    QCoreApplication::processEvents();
    // The keeper starts while the text is made ready for it.
    const int channel = native::SpawnClipboardKeeper();
    if (channel < 0)
        return;
    const QByteArray text = clipboard->text().toUtf8();
    // How long the ending program waits for its keeper to have the text and the clipboard: long
    // enough for a loaded machine, and longer for a text of many megabytes, which is worth the
    // wait rather than lost.
    const QDeadlineTimer deadline(200 + text.size() / 20'000);
    if (!native::HandTextToKeeper(channel, std::string_view(text.constData(), text.size()),
                                  deadline))
        return;
    // The keeper's taking the clipboard reaches Qt as a SelectionClear. Once Qt has seen it, Qt
    // no longer offers the clipboard to a clipboard manager at exit, nor waits up to 5 s for one
    // that never answers: the keeper makes that offer itself.
    QTimer wake; // ends the wait at the deadline if nothing else happens
    wake.start(static_cast<int>(deadline.remainingTime()));
    while (clipboard->ownsClipboard() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
#endif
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

void QtPlatform::ShowPopupMenu(QMenu* menu, QPointF at)
{
    menu->exec(QPoint(TwipsToPixels(at.x()), TwipsToPixels(at.y())));
}

MessageAnswer QtPlatform::ShowMessage(QWidget* owner, const QString& text, const QString& title,
                                      MessageButtons buttons, MessageIcon icon)
{
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Question ? QMessageBox::Question
                                      : icon == MessageIcon::Stop   ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons boxButtons =
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(boxIcon, title, text, boxButtons, owner);
    if (buttons == MessageButtons::YesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void QtPlatform::ShellExecute(const ShellRequest& request)
{
    native::OpenDocument(request);
}

QString QtPlatform::ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString QtPlatform::CurrentDirectory()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace pastewren
