// The floor Krandel is measured against: the least a Qt Widgets program of the table window's
// shape costs. A main window with the same menus and three buttons over a 560 x 219 client
// area, and nothing else: no pictures, no settings, no game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About "));

    auto* client = new QWidget;
    int top = 8;
    for (const char* caption : {"Hit Me", "Stay", "New Game"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), client);
        button->setGeometry(488, top, 65, 33);
        top += 64;
    }
    window.setCentralWidget(client);
    window.resize(560, 219 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
