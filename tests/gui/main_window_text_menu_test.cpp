/*
 * Tests the text menu's commands on the system clipboard through a started MainWindowFixture. Each
 * test looks up a QAction by object name, sets clipboard content, triggers the action, and then
 * checks the clipboard, the window's work buffer and the fixture's recorded error boxes and
 * prompts. ClipboardWatch hooks the clipboard's dataChanged signal so that a test can act at the
 * moment a command writes its result: to count writes, to try starting a second command, or to
 * read the override cursor.
 */
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "gui/qt_text.h"
#include "main_window_fixture.h"
#include "platform_break.h"

using zd::MainWindow;
using zd::testing::action;
using zd::testing::kPlatformBreak;
using zd::testing::MainWindowFixture;

namespace {

// Object names of the menu actions. The first data function picks them by index, and the no-text
// test makes a row for every entry.
const QStringList kCommands = {
    QStringLiteral("SortClipboardText1"),
    QStringLiteral("WordWrap_Clipboard_Text_Option"),
    QStringLiteral("WordWrap_And_Prefix_Clipboard_Text_Option"),
    QStringLiteral("UPPERCASE_Clipboard_Text_Option"),
    QStringLiteral("lowercase_Clipboard_Text_Option"),
    QStringLiteral("Titlecase_Clipboard_Text_Option"),
};

// Lines joined with the platform's line breaks, as the clipboard holds them.
QString lines(const QStringList& parts) {
    return parts.join(kPlatformBreak);
}

// Finds the action among the window's descendants by object name. A missing name stops the whole
// run through qFatal instead of returning null to the test.
QAction* command(MainWindow& form, const QString& name) {
    auto* action = form.findChild<QAction*>(name);
    if (action == nullptr) {
        qFatal("no menu item %s", qPrintable(name));
    }
    return action;
}

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

// A 4 by 4 image filled with red, used as clipboard data that holds an image and no text.
QImage red_picture() {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

// Runs `react` on every change of the clipboard until the object goes away.
class ClipboardWatch {
  public:
    template <typename React>
    explicit ClipboardWatch(React react) {
        QObject::connect(&clipboard(), &QClipboard::dataChanged, &context_, react);
    }

  private:
    // Serves only as the context object of the connection. Destroying the watch destroys it and
    // breaks the connection, so a react that captures locals by reference never runs after they
    // are gone.
    QObject context_;
};

}  // namespace

class MainWindowTextMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows of command, input and expected output. Sort orders by character code: "" comes before
    // "10", "10" before "9" because '1' precedes '9', and "B" before "a". The 150 x's wrap into
    // lines of 70, 70 and 10, followed by a final break. The prefix command marks every line with
    // ">", including empty ones, and splits the 80 x's into 70 and 10. Case changes touch only
    // ASCII letters, so ü, ß and Ä stay. Title case starts a new word after a space, '_' or '-',
    // but not after a tab.
    void each_command_transforms_the_clipboard_text_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString x70(70, QLatin1Char('x'));
        const QString x10(10, QLatin1Char('x'));
        QTest::newRow("sort") << kCommands[0] << lines({"b", "B", "", "a", "10", "9"})
                              << lines({"", "10", "9", "B", "a", "b"});
        QTest::newRow("word wrap") << kCommands[1] << x70 + x70 + x10 << lines({x70, x70, x10, ""});
        QTest::newRow("word wrap and prefix")
            << kCommands[2] << lines({"one", "", "", x70 + x10})
            << lines({">one", ">", ">", ">" + x70, ">" + x10, ""});
        QTest::newRow("upper case") << kCommands[3] << QStringLiteral("gr\u00fc\u00dfe")
                                    << QStringLiteral("GR\u00fc\u00dfE");
        QTest::newRow("lower case")
            << kCommands[4] << QStringLiteral("\u00c4BC") << QStringLiteral("\u00c4bc");
        QTest::newRow("title case") << kCommands[5] << lines({"THE QUICK_BROWN-FOX\tJUMPS", "x"})
                                    << lines({"The Quick_Brown-Fox\tjumps", "X"});
    }
    void each_command_transforms_the_clipboard_text() {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QString, after);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QAction* action = command(form, name);
        // A disabled action would make trigger do nothing, so the comparisons would fail for the
        // wrong reason.
        QVERIFY(action->isEnabled());
        clipboard().setText(before);
        action->trigger();
        QCOMPARE(clipboard().text(), after);
        // The work buffer keeps the result, with the program's own line breaks.
        QCOMPARE(form.work_text(), zd::to_utf8(QString(after).replace(kPlatformBreak, "\r\n")));
        // A successful command must raise no error box and ask no question.
        QVERIFY(fixture.modal_ui.errors.isEmpty());
        QVERIFY(fixture.prompter.asked.empty());
    }

    // Each of the six commands is paired with three kinds of non-text content, giving 18 rows.
    void a_clipboard_without_text_is_left_alone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        for (const QString& name : kCommands) {
            for (const char* content : {"nothing", "picture", "empty text"}) {
                QTest::addRow("%s, %s", qPrintable(name), content)
                    << name << QString::fromLatin1(content);
            }
        }
    }
    void a_clipboard_without_text_is_left_alone() {
        QFETCH(QString, name);
        QFETCH(QString, content);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // A first successful run fills the work buffer, so the final check can show that the
        // second run empties it.
        clipboard().setText(QStringLiteral("an earlier result"));
        command(form, name)->trigger();
        QVERIFY(!form.work_text().empty());
        if (content == "picture") {
            clipboard().setImage(red_picture());
        } else if (content == "empty text") {
            // setMimeData hands this object to the clipboard, which then owns it. The text format
            // is present but its value is empty.
            auto* offered = new QMimeData;
            offered->setText(QString());
            clipboard().setMimeData(offered);
        } else {
            clipboard().clear();
        }
        int writes = 0;
        // Created only after the content is set, so the count covers only writes made by the
        // second trigger.
        const ClipboardWatch watch([&writes] { ++writes; });
        command(form, name)->trigger();
        QCOMPARE(writes, 0);
        // A cleared clipboard offers no data at all.
        const QMimeData* held = clipboard().mimeData();
        // The image must survive only in the picture row, and an empty text format must remain
        // only in the empty-text row.
        QCOMPARE(held != nullptr && held->hasImage(), content == "picture");
        QCOMPARE(held != nullptr && held->hasText(), content == "empty text");
        QCOMPARE(form.work_text(), std::string());
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    // Checks that a command triggered while another is still working is ignored, and that commands
    // run normally again once the first has finished.
    void no_command_starts_while_another_runs() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        clipboard().setText(lines({"b", "a"}));
        int attempts = 0;
        {
            // The sort's own write to the clipboard is the moment it still runs.
            const ClipboardWatch watch([&] {
                // The guard fires the nested trigger only once. If the nested upper-casing wrote
                // to the clipboard, attempts would reach 2 and the clipboard would no longer hold
                // lower-case "a", "b".
                if (++attempts == 1) {
                    action(form, "UPPERCASE_Clipboard_Text_Option")->trigger();
                }
            });
            action(form, "SortClipboardText1")->trigger();
        }
        QCOMPARE(attempts, 1);
        QCOMPARE(clipboard().text(), lines({"a", "b"}));
        // Once the sort has ended, the next command runs.
        action(form, "UPPERCASE_Clipboard_Text_Option")->trigger();
        QCOMPARE(clipboard().text(), lines({"A", "B"}));
    }

    // Ten lines must finish without the wait cursor, while 400000 lines must show it.
    void a_large_text_shows_the_wait_cursor_while_it_runs_data() {
        QTest::addColumn<int>("line_count");
        QTest::addColumn<bool>("waits");
        QTest::newRow("small") << 10 << false;
        QTest::newRow("large") << 400000 << true;
    }
    void a_large_text_shows_the_wait_cursor_while_it_runs() {
        QFETCH(int, line_count);
        QFETCH(bool, waits);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // "zebra" plus one platform break, repeated line_count times.
        clipboard().setText(QStringLiteral("zebra%1").arg(kPlatformBreak).repeated(line_count));
        std::optional<Qt::CursorShape> shown;
        {
            // Reads the override cursor at the moment the command writes its result. No override
            // counts as the arrow.
            const ClipboardWatch watch([&shown] {
                const QCursor* cursor = QGuiApplication::overrideCursor();
                shown = cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
            });
            action(form, "Titlecase_Clipboard_Text_Option")->trigger();
        }
        QCOMPARE(shown, std::optional(waits ? Qt::WaitCursor : Qt::ArrowCursor));
        // The override must be gone once the command returns.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(clipboard().text().startsWith("Zebra"));
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTextMenuTest)
#include "main_window_text_menu_test.moc"
