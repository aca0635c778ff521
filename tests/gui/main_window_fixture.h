#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_codec.h"
#include "fake_desktop_keys.h"
#include "fake_launcher.h"
#include "fake_registry.h"
#include "fake_system_info.h"
#include "gui/button_grid_view.h"
#include "gui/desktop_integration.h"
#include "gui/main_window.h"
#include "platform/platform_file_system.h"
#include "scripted_ui.h"
#include "temp_dir.h"

namespace zd::testing {

inline constexpr std::string_view kTestExecutableName = "plet";
inline constexpr std::string_view kTestRunKeyPath =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The text of a settings file holding `lines` in section "plet", with CR LF line breaks.
inline std::string ini(std::initializer_list<std::string_view> lines) {
    std::string text = "[plet]\r\n";
    for (const auto line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

// A menu command of the window, found by its objectName as users' tools find it.
inline QAction* action(const QWidget& window, const char* name) {
    auto* found = window.findChild<QAction*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no action named %s", name);
    }
    return found;
}

// A control of the window, found by its objectName.
template <typename Widget>
Widget* widget(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no widget named %s", name);
    }
    return found;
}

// The 60 grid buttons in on-screen order.
inline std::vector<QPushButton*> buttons(MainWindow& window) {
    std::vector<QPushButton*> all;
    for (int index = 1; index <= kGridButtonCount; ++index) {
        all.push_back(window.grid().button(index));
    }
    return all;
}

// Types `name` into the group name box in place of its text, selected first as a user does.
inline void type_group_name(MainWindow& form, const QString& name) {
    QTest::keyClick(widget<QLineEdit>(form, "Button_Group_Name_Edit"), Qt::Key_A,
                    Qt::ControlModifier);
    QTest::keyClicks(widget<QLineEdit>(form, "Button_Group_Name_Edit"), name);
}

// A main window over a temporary executable directory, with scripted message boxes and
// dialogs, shown on the offscreen platform.
class MainWindowFixture {
  public:
    // `settings` becomes plet.ini when not empty (lines joined with CR LF).
    explicit MainWindowFixture(std::string_view settings = {});
    ~MainWindowFixture();

    // Builds and shows the window, which runs the start-up sequence.
    MainWindow& start();
    MainWindow& form() { return *form_; }

    std::string settings_file() const { return dir.exists("plet.ini") ? dir.read("plet.ini") : ""; }
    // The settings file's text, whichever encoding it was written in.
    std::string settings_text() const { return decode_file_text(settings_file()); }

    TempDir dir;
    // Where plet.ini and the KQ<n>.mem files live: the program's folder unless a test moves it.
    std::filesystem::path data_directory = dir.path();
    ScriptedPrompter prompter;
    ScriptedModalUi modal_ui;
    FakeLauncher launcher;
    FakeSystemInfo system_info;
    FakeRegistry registry;  // holds the run key, with no entry for the program
    PlatformFileSystem file_system;
    FakeGlobalHotkey global_hotkey;
    FakeForeignWindowPaste foreign_window_paste;
    bool window_positions_known = true;  // false: as on Wayland

  private:
    std::unique_ptr<MainWindow> form_;
};

}  // namespace zd::testing
