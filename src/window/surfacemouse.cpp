#include "window/surfacemouse.h"

#include "rules/twips.h"
#include "window/frmPastewren.h"

#include <QMouseEvent>

namespace pastewren {

namespace {

PointerAt PointerFrom(const QMouseEvent* event)
{
    return {event->position() * kTwipsPerPixel, event->globalPosition() * kTwipsPerPixel};
}

} // namespace

SurfaceMouse::SurfaceMouse(frmPastewren* form) : QObject(form), m_form(form)
{
    form->installEventFilter(this);
}

bool SurfaceMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const PointerAt at = PointerFrom(mouse);
        if (!m_positionConfirmed) {
            // Right after the window is mapped, the window manager's reparenting can leave Qt
            // believing the window stands at 0,0; a resize would then move it there. The first
            // press shows where the window really is.
            m_positionConfirmed = true;
            const QPoint origin(TwipsToPixels(at.WindowOrigin().x()),
                                TwipsToPixels(at.WindowOrigin().y()));
            if (origin != m_form->pos())
                m_form->move(origin);
        }
        m_form->Form_MouseDown(mouse->button(), at);
        return true;
    }
    case QEvent::MouseMove:
        m_form->Form_MouseMove(PointerFrom(mouse));
        return true;
    case QEvent::MouseButtonRelease:
        m_form->Form_MouseUp(mouse->button(), PointerFrom(mouse));
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click arrives as this event alone: it starts no drag.
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            m_form->Form_DblClick(PointerFrom(mouse));
        return true;
    default:
        return false;
    }
}

} // namespace pastewren
