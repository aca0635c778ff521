#include <QObject>
#include <QTest>
#include <csignal>

#include "gui/unix_close_signals.h"

class UnixCloseSignalsTest : public QObject {
    Q_OBJECT

  private slots:
    // The handlers are the process's own, so one case holds every signal.
    void each_termination_signal_asks_once_to_close_unless_started_ignored() {
        // As nohup starts a program.
        std::signal(SIGHUP, SIG_IGN);
        QObject owner;
        int requests = 0;
        zd::close_on_termination_signals(owner, [&requests] { ++requests; });
        int expected = 0;
        for (const int number : {SIGTERM, SIGINT, SIGQUIT}) {
            std::raise(number);
            ++expected;
            QTRY_COMPARE(requests, expected);
        }
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        ++expected;
        QTRY_COMPARE(requests, expected);
        // A request the ignored signal had made would be waiting by now.
        QCoreApplication::processEvents();
        QCOMPARE(requests, expected);
    }
};

QTEST_GUILESS_MAIN(UnixCloseSignalsTest)
#include "unix_close_signals_test.moc"
