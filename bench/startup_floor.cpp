// The least a Qt Widgets program with this window can cost: a main window with a menu bar and
// 60 push buttons in four columns of fifteen, nothing read, nothing else built. It is the
// measure `bench/startup.sh` holds the program's own start-up against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    for (const char* title : {"&File", "Text", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    constexpr int kButtons = 60;
    constexpr int kRows = 15;
    for (int i = 0; i < kButtons; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), client);
        button->setGeometry(4 + 180 * (i / kRows), 28 + 22 * (i % kRows), 175, 22);
    }
    window.resize(725, 361);
    window.show();
    return QApplication::exec();
}
