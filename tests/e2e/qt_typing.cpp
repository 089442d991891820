// A Qt window to type in: a plain text edit, titled as asked, that writes its whole text to the
// given file in UTF-8 after every change.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    QPlainTextEdit edit;
    edit.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    edit.resize(400, 200);
    edit.move(100, 300);
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit, path] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(edit.toPlainText().toUtf8());
    });
    edit.show();
    return app.exec();
}
