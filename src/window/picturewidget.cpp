/*
 * Paints its one picture stretched to the widget's full rectangle on every paint event.
 */
#include "window/picturewidget.h"

#include <QPainter>

namespace pastewren {

PictureWidget::PictureWidget(Picture picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPicture(painter, m_picture, rect());
}

} // namespace pastewren
