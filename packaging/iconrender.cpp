// pastewren_icons OUTPUT_FOLDER
// pastewren_icons --ico FILE
// Draws the program icon into the hicolor theme's layout under OUTPUT_FOLDER: a scalable SVG and
// PNGs of 16, 32, 48, 128 and 256 pixels; or into FILE as a Windows icon. All of them are drawn
// from the same picture the strip shows.
#include "window/pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace pastewren;

namespace {

const QString kIconName = QStringLiteral("org.example.Pastewren");

QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, Picture::ProgramIcon, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

bool WritePng(const QString& folder, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    QDir().mkpath(dir);
    return DrawIcon(size).save(dir + '/' + kIconName + QStringLiteral(".png"));
}

// A Windows icon file is a directory of images followed by the images; each one here is a PNG,
// which Windows reads at every size since Vista. The sizes are those Explorer, the taskbar and
// the title bar ask for at 100% to 200% scaling.
bool WriteIco(const QString& path)
{
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!DrawIcon(size).save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(images.size());
    out << quint16(0) << quint16(1) << count; // reserved, type 1 (icon), number of images
    quint32 offset = 6 + 16 * quint32(count);
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto side = static_cast<quint8>(sizes[i] == 256 ? 0 : sizes[i]); // 0 means 256
        out << side << side << quint8(0) << quint8(0); // no palette, reserved
        out << quint16(1) << quint16(32);              // colour planes, bits per pixel
        out << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& png : std::as_const(images))
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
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
    const bool ico = argc == 3 && qstrcmp(argv[1], "--ico") == 0;
    if (argc != 2 && !ico) {
        std::fprintf(stderr, "usage: pastewren_icons OUTPUT_FOLDER\n"
                             "       pastewren_icons --ico FILE\n");
        return 2;
    }
    if (ico)
        return WriteIco(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = WriteSvg(folder);
    for (int size : {16, 32, 48, 128, 256})
        written = WritePng(folder, size) && written;
    return written ? 0 : 1;
}
