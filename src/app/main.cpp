// Program start (a plain window until the main window exists).
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillmere");
    QWidget window;
    window.setWindowTitle("Quillmere");
    window.resize(870, 640);
    window.show();
    return QApplication::exec();
}
