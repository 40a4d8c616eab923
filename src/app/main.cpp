// Wires the real services and starts the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ReZ Uvelvane"));
    window.show();
    return app.exec();
}
