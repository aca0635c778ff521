/*
 * Tests the channel a second start uses to reach a copy already running on the same folder. A
 * FrontRequestServer listens on the name channel_in gives for a temporary folder, and emits
 * come_forward_requested carrying the activation token the caller passed. A FrontRequestCall
 * connects to that name, reports through answered() whether anything listens, and sends its
 * request with ask_to_come_forward. settle_one_copy combines the folder lock state, this channel
 * and a scripted prompter to decide whether the new start runs and whether it serves the channel
 * itself.
 */
#include "gui/front_request_channel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "gui/one_copy_start.h"
#include "scripted_ui.h"
#include "temp_dir.h"
#include "test_channel.h"

using zd::FolderLock;
using zd::FrontRequestCall;
using zd::FrontRequestServer;
using zd::MessageButton;
using zd::testing::channel_in;
using zd::testing::TempDir;

// Both types are registered with Qt's meta-type system so they can serve as columns of the
// data-driven test below.
Q_DECLARE_METATYPE(FolderLock::State)
Q_DECLARE_METATYPE(std::optional<MessageButton>)

// A second start on a folder reaches the copy running there, which comes forward; where the
// folder takes no lock the user decides, and the two copies never run on without a word.
class FrontRequestChannelTest : public QObject {
    Q_OBJECT

  private slots:
    // The row with no token unsets the variable, so the forwarded token must come back empty
    // rather than as a value left by an earlier run.
    void a_request_reaches_the_running_copy_with_the_activation_token_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("Wayland's") << QByteArray("4f2a-zadudeded_TOKEN.1");
    }
    void a_request_reaches_the_running_copy_with_the_activation_token() {
        QFETCH(QByteArray, token);
        const TempDir dir;
        FrontRequestServer server;
        QVERIFY(server.listen(channel_in(dir)));
        // The spy is attached before any call connects, so no emission can be missed.
        QSignalSpy requests(&server, &FrontRequestServer::come_forward_requested);
        if (token.isEmpty()) {
            qunsetenv("XDG_ACTIVATION_TOKEN");
        } else {
            // The token is set before the call object is built, so whichever step reads it sees
            // this row's value.
            qputenv("XDG_ACTIVATION_TOKEN", token);
        }

        FrontRequestCall call(channel_in(dir));
        QVERIFY(call.answered());
        call.ask_to_come_forward();
        // Delivery passes through the event loop, so QTRY_COMPARE keeps processing events until
        // the one request arrives or the wait times out.
        QTRY_COMPARE(requests.size(), 1);
#ifdef Q_OS_WIN
        // Windows has no activation token to pass on.
        QCOMPARE(requests.front().front().toString(), QString());
#else
        // The first argument of the first emission is the token; in the row without a token it
        // must be an empty string.
        QCOMPARE(requests.front().front().toString(), QString::fromUtf8(token));
#endif
        // The token is unset again so later tests in the same process do not inherit it.
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }

#ifndef Q_OS_WIN
    // A copy that crashed leaves its socket file; the next one still opens the channel. (A
    // Windows event goes with the last process that holds it.)
    void a_channel_left_behind_is_taken_over() {
        const TempDir dir;
        {
            // An ordinary empty file at the channel path stands where a crashed copy's socket file
            // would be; the inner scope closes it before the checks.
            QFile left_behind(channel_in(dir));
            QVERIFY(left_behind.open(QIODevice::WriteOnly));
        }
        // Nothing listens behind the stale file, so no call is answered; listen must then replace
        // the file rather than fail on it.
        QVERIFY(!FrontRequestCall(channel_in(dir)).answered());
        FrontRequestServer server;
        QVERIFY(server.listen(channel_in(dir)));
        QVERIFY(FrontRequestCall(channel_in(dir)).answered());
    }
#endif

    void each_folder_and_user_has_a_channel_of_its_own() {
        const TempDir one;
        const TempDir other;
        // The same folder written with a trailing "." and separator must give the same name, so
        // the name follows the folder and not how its path is spelled, while two distinct folders
        // give different names.
        QCOMPARE(zd::front_request_channel_name(one.path()),
                 zd::front_request_channel_name(one / "." / ""));
        QVERIFY(zd::front_request_channel_name(one.path()) !=
                zd::front_request_channel_name(other.path()));
    }

    void the_start_settles_with_the_running_copy_data() {
        // Each row gives the lock state, whether a copy listens, the scripted answer (empty when
        // no question is expected), and the expected run, serve and number of requests heard. Only
        // Unavailable with a copy answering asks the user; HeldElsewhere sends a request without
        // asking and does not start.
        QTest::addColumn<FolderLock::State>("lock");
        QTest::addColumn<bool>("copy_running");
        QTest::addColumn<std::optional<MessageButton>>("answer");  // empty: no question
        QTest::addColumn<bool>("run");
        QTest::addColumn<bool>("serve");
        QTest::addColumn<int>("requests");
        // With the lock held nothing listens, so the start runs, serves the channel itself and
        // sends no request.
        QTest::newRow("lock held") << FolderLock::State::Held << false
                                   << std::optional<MessageButton>() << true << true << 0;
        QTest::newRow("lock held elsewhere")
            << FolderLock::State::HeldElsewhere << true << std::optional<MessageButton>() << false
            << false << 1;
        QTest::newRow("no lock, no copy answers")
            << FolderLock::State::Unavailable << false << std::optional<MessageButton>() << true
            << true << 0;
        // Yes starts anyway but leaves the channel to the copy already listening, and no request
        // is sent; No sends one request and does not start.
        QTest::newRow("no lock, a copy answers, start anyway")
            << FolderLock::State::Unavailable << true << std::optional(MessageButton::Yes) << true
            << false << 0;
        QTest::newRow("no lock, a copy answers, do not start")
            << FolderLock::State::Unavailable << true << std::optional(MessageButton::No) << false
            << false << 1;
    }
    void the_start_settles_with_the_running_copy() {
        QFETCH(FolderLock::State, lock);
        QFETCH(bool, copy_running);
        QFETCH(std::optional<MessageButton>, answer);
        QFETCH(bool, run);
        QFETCH(bool, serve);
        QFETCH(int, requests);
        const TempDir dir;
        FrontRequestServer running_copy;
        // Without a running copy the server object exists but never listens, so the spy below can
        // only stay at zero.
        if (copy_running) {
            QVERIFY(running_copy.listen(channel_in(dir)));
        }
        QSignalSpy heard(&running_copy, &FrontRequestServer::come_forward_requested);
        zd::testing::ScriptedPrompter prompter;
        // An answer is queued only when a question is expected; asked.size() is checked below in
        // either case.
        if (answer) {
            prompter.answers.push_back(*answer);
        }

        const zd::OneCopyStart start =
            zd::settle_one_copy(lock, channel_in(dir), prompter, dir.path());
        QCOMPARE(start.run, run);
        QCOMPARE(start.serve, serve);
        QCOMPARE(prompter.asked.size(), answer ? std::size_t{1} : std::size_t{0});
        if (answer) {
            const auto& box = prompter.asked.front();
            QCOMPARE(box.kind, zd::MessageKind::Confirmation);
            // The question must contain the folder's path, so the user can tell which folder is
            // meant.
            QVERIFY(box.text.find("may already be running") != std::string::npos);
            QVERIFY(box.text.find(dir.path().string()) != std::string::npos);
            QCOMPARE(box.buttons, (std::vector{MessageButton::Yes, MessageButton::No}));
        }
        if (requests > 0) {
            // For zero expected requests QTRY would return at once, so one processEvents pass
            // first lets any stray request arrive before the count is checked.
            QTRY_COMPARE(heard.size(), requests);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(heard.size(), 0);
        }
    }
};

QTEST_MAIN(FrontRequestChannelTest)
#include "front_request_channel_test.moc"
