// pastewren_icons OUTPUT_FOLDER
// Draws the program icon into the hicolor theme's layout under OUTPUT_FOLDER: a scalable SVG and
// PNGs of 16, 32, 48, 128 and 256 pixels, all from the same picture the strip shows.
#include "window/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace pastewren;

namespace {

const QString kIconName = QStringLiteral("org.example.Pastewren");

bool WritePng(const QString& folder, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    QDir().mkpath(dir);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, Picture::ProgramIcon, QRectF(0, 0, size, size));
    painter.end();
    return image.save(dir + '/' + kIconName + QStringLiteral(".png"));
}

bool WriteSvg(const QString& folder)
{
    const QString dir = folder + QStringLiteral("/scalable/apps");
    QDir().mkpath(dir);
    QSvgGenerator svg;
    svg.setFileName(dir + '/' + kIconName + QStringLiteral(".svg"));
    svg.setSize(QSize(16, 16));
    svg.setViewBox(QRectF(0, 0, 16, 16));
    svg.setTitle(QStringLiteral("Pastewren"));
    svg.setDescription(QStringLiteral("A yellow arrow pointing up out of a yellow box"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintPicture(painter, Picture::ProgramIcon, QRectF(0, 0, 16, 16));
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pastewren_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = WriteSvg(folder);
    for (int size : {16, 32, 48, 128, 256})
        written = WritePng(folder, size) && written;
    return written ? 0 : 1;
}
