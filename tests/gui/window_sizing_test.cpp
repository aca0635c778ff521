#include <QMainWindow>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <vector>

#include "core/layout_snapshot.h"
#include "gui/window_sizing.h"

class WindowSizingTest : public QObject {
    Q_OBJECT

  private slots:
    // A window shrunk to nothing (a minimised window reports such a size on some systems)
    // leaves a snapshot that no size scales from: the controls stay where they are rather
    // than being divided by zero.
    void a_snapshot_of_zero_width_or_height_is_not_applied_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("zero width") << QSize(0, 361);
        QTest::newRow("zero height") << QSize(723, 0);
    }
    void a_snapshot_of_zero_width_or_height_is_not_applied() {
        QFETCH(QSize, client);
        QMainWindow window;
        auto* button = new QPushButton(QStringLiteral("One"), &window);
        button->setGeometry(10, 20, 30, 40);
        zd::WindowSizing sizing(window, [button] { return std::vector<QWidget*>{button}; });
        sizing.set_client_width(client.width());
        sizing.set_client_height(client.height());
        sizing.take_snapshot();
        QVERIFY(sizing.snapshot());
        QCOMPARE(sizing.snapshot()->client_width, client.width());
        QCOMPARE(sizing.snapshot()->client_height, client.height());
        const QRect before = button->geometry();
        const int font_size = button->font().pointSize();

        sizing.set_client_width(500);
        sizing.set_client_height(200);

        QCOMPARE(button->geometry(), before);
        QCOMPARE(button->font().pointSize(), font_size);
    }
};

QTEST_MAIN(WindowSizingTest)
#include "window_sizing_test.moc"
