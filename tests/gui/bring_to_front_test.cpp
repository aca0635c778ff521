#include "gui/bring_to_front.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include "platform/folder_lock.h"
#include "temp_dir.h"

using zd::testing::TempDir;

// A second start in the same folder touches the lock file; the running copy's window comes
// out of the minimised state and becomes the active window, or the dialog it shows does.
class BringToFrontTest : public QObject {
    Q_OBJECT

  private slots:
    void a_touched_lock_file_restores_and_activates_the_window() {
        const TempDir dir;
        const zd::FolderLock lock(dir / zd::kFolderLockFileName);
        QCOMPARE(lock.state(), zd::FolderLock::State::Held);
        QWidget window;
        QWidget other;
        window.show();
        other.show();
        window.setWindowState(Qt::WindowMinimized);
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        zd::bring_to_front_when_touched(window, lock.file());

        zd::call_lock_holder(lock.file());
        QTRY_VERIFY(!window.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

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
