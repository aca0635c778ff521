#include "gui/bring_to_front.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

// The running copy's window comes out of the minimised state and becomes the active window, or
// the dialog it shows does.
class BringToFrontTest : public QObject {
    Q_OBJECT

  private slots:
    void a_modal_dialog_comes_forward_with_its_window() {
        QWidget window;
        window.show();
        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.show();
        window.setWindowState(Qt::WindowMinimized);
        zd::bring_to_front(window);
        QVERIFY(!window.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    }
};

QTEST_MAIN(BringToFrontTest)
#include "bring_to_front_test.moc"
