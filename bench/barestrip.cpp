// The toolkit floor for starting the strip: a Qt Widgets window of the same size, flags and
// standard controls, with nothing of Pastewren's in it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget strip(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    strip.setAttribute(Qt::WA_QuitOnClose, true);
    strip.setWindowTitle(QStringLiteral("bare strip"));
    strip.setFixedSize(714, 24);
    strip.move(3, 3);
    QPalette palette = strip.palette();
    palette.setColor(QPalette::Window, Qt::red);
    strip.setPalette(palette);
    strip.setAutoFillBackground(true);

    auto* list = new QComboBox(&strip);
    list->setGeometry(123, 1, 469, 21);
    auto* text = new QLineEdit(&strip);
    text->setReadOnly(true);
    text->setFrame(false);
    text->setGeometry(126, 4, 448, 17);
    auto* copy = new QPushButton(&strip);
    copy->setGeometry(682, 3, 15, 15);
    auto* end = new QPushButton(&strip);
    end->setGeometry(697, 3, 15, 15);

    strip.show();
    return app.exec();
}
