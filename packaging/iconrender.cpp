// pastewren_icons OUTPUT_FOLDER
// pastewren_icons --ico FILE
// pastewren_icons --check-ico FILE
// Draws the program icon into the hicolor theme's layout under OUTPUT_FOLDER: a scalable SVG and
// PNGs of 16, 32, 48, 128 and 256 pixels; or into FILE as a Windows icon; or checks that the
// Windows icon FILE shows what it would draw now. All of them are drawn from the same picture the
// strip shows.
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
#include <cstdlib>
#include <iterator>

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
const int kIcoSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

bool WriteIco(const QString& path)
{
    const auto& sizes = kIcoSizes;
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

// Whether two pictures are the same drawing: Qt's painter may round an edge's shade one level
// differently on another processor (its SIMD paths differ), which no one can see.
bool SameDrawing(const QImage& kept, const QImage& drawn)
{
    const QImage a = kept.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return false;
    const auto near = [](int p, int q) { return std::abs(p - q) <= 2; };
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (!near(qRed(p), qRed(q)) || !near(qGreen(p), qGreen(q)) ||
                !near(qBlue(p), qBlue(q)) || !near(qAlpha(p), qAlpha(q)))
                return false;
        }
    }
    return true;
}

// Whether the icon file holds, at each of its sizes, the picture drawn now: compared as
// pictures, since the PNG library may pack the same one into other bytes.
bool IcoShowsIcon(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray ico = file.readAll();
    QDataStream in(ico);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, type = 0, count = 0;
    in >> reserved >> type >> count;
    if (in.status() != QDataStream::Ok || type != 1 || count != std::size(kIcoSizes))
        return false;
    for (int size : kIcoSizes) {
        quint8 width = 0, height = 0, palette = 0, unused = 0;
        quint16 planes = 0, bits = 0;
        quint32 length = 0, offset = 0;
        in >> width >> height >> palette >> unused >> planes >> bits >> length >> offset;
        if (in.status() != QDataStream::Ok || offset > ico.size() || length > ico.size() - offset)
            return false;
        if (!SameDrawing(QImage::fromData(ico.mid(offset, length), "PNG"), DrawIcon(size)))
            return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool ico = argc == 3 && qstrcmp(argv[1], "--ico") == 0;
    const bool check = argc == 3 && qstrcmp(argv[1], "--check-ico") == 0;
    if (argc != 2 && !ico && !check) {
        std::fprintf(stderr, "usage: pastewren_icons OUTPUT_FOLDER\n"
                             "       pastewren_icons --ico FILE\n"
                             "       pastewren_icons --check-ico FILE\n");
        return 2;
    }
    if (check)
        return IcoShowsIcon(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (ico)
        return WriteIco(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = WriteSvg(folder);
    for (int size : {16, 32, 48, 128, 256})
        written = WritePng(folder, size) && written;
    return written ? 0 : 1;
}
