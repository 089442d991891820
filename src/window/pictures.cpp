/*
 * Draws the strip's pictures from shapes and wraps them as icons. Each routine works on its
 * picture's own design grid; PaintPicture moves and scales the painter so that grid fills the
 * target, and the icon engine calls it anew for every size and pixel ratio requested.
 */
#include "window/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pastewren {

namespace {

// Each picture is designed on a square grid of this many units and scaled to its target.
double DesignSize(Picture picture)
{
    // The program icon uses a 16-unit grid and the other pictures 12, so a 24-pixel target gives
    // 1.5 or 2 pixels per unit.
    return picture == Picture::ProgramIcon ? 16.0 : 12.0;
}

void PaintProgramIcon(QPainter& p)
{
    const QColor yellow(255, 224, 0);
    const QColor outline(90, 60, 0);
    p.setPen(QPen(outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The box, open at the top, with its dark mouth.
    p.setBrush(yellow);
    p.drawRect(QRectF(1.5, 8.5, 13, 6.5));
    p.setBrush(QColor(150, 110, 0));
    // The darker band lies across the box's top 2 units, inset 2 from each side.
    p.drawRect(QRectF(3.5, 8.5, 9, 2));

    // The arrow rising out of it.
    QPainterPath arrow;
    arrow.moveTo(8, 0.6);
    arrow.lineTo(13, 5.6);
    arrow.lineTo(10, 5.6);
    arrow.lineTo(10, 11);
    arrow.lineTo(6, 11);
    arrow.lineTo(6, 5.6);
    arrow.lineTo(3, 5.6);
    arrow.closeSubpath();
    p.setBrush(yellow);
    p.drawPath(arrow);
}

void PaintCopyPage(QPainter& p)
{
    // The shadow first, so the page lies on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    // Offset 2 units right and down from the page drawn next, so it shows along the page's right
    // and bottom edges.
    p.drawRect(QRectF(3, 2.5, 8.5, 9.5));

    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1, 0.5, 8, 9.5));
    p.setPen(QPen(Qt::black, 0.8));
    for (double y : {3.0, 5.0, 7.0})
        p.drawLine(QPointF(2.8, y), QPointF(7.2, y));
}

void PaintEndCross(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2, 2), QPointF(10, 10));
    p.drawLine(QPointF(10, 2), QPointF(2, 10));
}

class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(Picture picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintPicture(*painter, m_picture, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // A request of 16 by 16 at scale 2 gives a 32-by-32 pixmap, which the pixel ratio lets be
        // painted in 16-by-16 logical units.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintPicture(painter, m_picture, QRectF(QPointF(0, 0), QSizeF(size)));
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_picture); }

private:
    Picture m_picture;
};

} // namespace

void PaintPicture(QPainter& painter, Picture picture, const QRectF& target)
{
    // Saving and restoring keeps the caller's pen, brush, transform and hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    const double design = DesignSize(picture);
    // Width and height scale separately, so a target that is not square stretches the picture.
    painter.scale(target.width() / design, target.height() / design);
    switch (picture) {
    case Picture::ProgramIcon:
        PaintProgramIcon(painter);
        break;
    case Picture::CopyPage:
        PaintCopyPage(painter);
        break;
    case Picture::EndCross:
        PaintEndCross(painter);
        break;
    }
    painter.restore();
}

QIcon PictureIcon(Picture picture)
{
    return QIcon(new PictureIconEngine(picture));
}

} // namespace pastewren
