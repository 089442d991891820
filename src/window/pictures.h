#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace pastewren {

// The strip's pictures, drawn as shapes so that they stay sharp at any scale.
enum class Picture {
    ProgramIcon, // a yellow arrow pointing up out of a yellow box
    CopyPage,    // the outline of a page with lines of text and a drop shadow
    EndCross,    // a black X
};

// Draws the picture scaled to fill the target rectangle.
void PaintPicture(QPainter& painter, Picture picture, const QRectF& target);

// An icon that draws the picture afresh at whatever size and pixel ratio it is asked for.
QIcon PictureIcon(Picture picture);

} // namespace pastewren
