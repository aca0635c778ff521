/*
 * Connects the main window to the desktop through the ports it is given: the global hotkey, the
 * paste into the window the user came from, the auto-run entry, minimising, and coming forward.
 * read_settings loads the hotkey text and the paste keystroke and tries to hold the hotkey, and
 * store_settings writes both back as text. choose_global_hotkey releases the held key while its
 * dialog runs, then either takes the new choice through take_global_hotkey or holds the previous
 * key again. A hotkey press from NativeKeyEvents reaches answer_hotkey, and after_copy minimises
 * and, when pasting, sends the keystroke on a later turn of the event loop.
 */
#include "gui/desktop_integration.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "core/auto_run.h"
#include "core/global_hotkey_rules.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "core/stored_values.h"
#include "gui/bring_to_front.h"
#include "gui/front_request_channel.h"
#include "gui/global_hotkey_dialog.h"
#include "gui/modal_ui.h"
#include "gui/native_key_events.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Keeps the chord only when the text both parses and is allowed as a global hotkey. Empty or
// unparsable text gives nullopt, so callers hold nothing.
std::optional<HotkeyChord> usable_chord(const QString& portable) {
    auto chord = parse_hotkey_chord(to_utf8(portable));
    return chord && usable_as_global_hotkey(*chord) ? chord : std::nullopt;
}

}  // namespace

// native_key_events_ is declared after ports_, so it is built from the ports already moved in. It
// is parented to this object, which is itself a child of the window, so both are deleted with the
// window.
DesktopIntegration::DesktopIntegration(QWidget& window, DesktopPorts ports)
    : QObject(&window),
      window_(window),
      ports_(std::move(ports)),
      native_key_events_(
          new NativeKeyEvents(ports_.global_hotkey, ports_.foreign_window_paste, this)) {
    // Every hotkey press that the native events report is answered by answer_hotkey.
    connect(native_key_events_, &NativeKeyEvents::hotkey_pressed, this,
            &DesktopIntegration::answer_hotkey);
}

void DesktopIntegration::read_settings(const IniFile& settings) {
    global_hotkey_ = to_qstring(settings.read_string(
        settings::kSection, settings::Global_Hotkey.name, settings::Global_Hotkey.fallback));
    // A key another program holds at start is kept for the next start, quietly: the user set
    // it and may free it.
    if (const auto chord = usable_chord(global_hotkey_)) {
        // The result of hold is ignored here. A Taken or Unsupported answer leaves global_hotkey_
        // as read, so the same text is written back at close.
        ports_.global_hotkey.hold(*chord);
    }
    // The stored name is turned back into the enum here, and store_settings writes it out again
    // through paste_keystroke_name.
    paste_keystroke_ = paste_keystroke_named(settings.read_string(
        settings::kSection, settings::Paste_Keystroke.name, settings::Paste_Keystroke.fallback));
}

void DesktopIntegration::store_settings(StoredValues& stored) const {
    stored.set_text(settings::Global_Hotkey.name, to_utf8(global_hotkey_));
    stored.set_text(settings::Paste_Keystroke.name,
                    std::string(paste_keystroke_name(paste_keystroke_)));
}

void DesktopIntegration::choose_global_hotkey(const std::vector<HotkeyChord>& program_keys) {
    GlobalHotkey& hotkey = ports_.global_hotkey;
    // In an unsupported session nothing is released and the hotkey text stays as it is.
    if (!hotkey.supported()) {
        ports_.prompter.inform(
            "This desktop session offers programs no global keys (Wayland without a "
            "global-shortcuts portal), so Zadudeded cannot have a global hotkey here.");
        return;
    }
    // While the key is held, typing it into the field would bring the window up instead.
    hotkey.release();
    GlobalHotkeyDialog dialog(global_hotkey_, &window_);
    const bool accepted = ports_.modal_ui.exec(dialog) == QDialog::Accepted;
    // take_global_hotkey gives true only when the new choice is in effect, either held or cleared
    // to off. A cancel or a refusal falls through to the lines below.
    if (accepted && take_global_hotkey(dialog.chosen(), program_keys)) {
        return;
    }
    // global_hotkey_ still holds the previous text here, so its chord is held again. An empty or
    // unusable previous text holds nothing.
    if (const auto previous = usable_chord(global_hotkey_)) {
        hotkey.hold(*previous);
    }
}

bool DesktopIntegration::take_global_hotkey(const QString& chosen,
                                            const std::vector<HotkeyChord>& program_keys) {
    // An empty choice turns the hotkey off. The key was already released before the dialog ran, so
    // clearing the text is all that remains.
    if (chosen.isEmpty()) {
        global_hotkey_.clear();
        return true;
    }
    // Text that does not parse is refused as TakenFromTyping. A parsed chord is checked by
    // global_hotkey_refusal, which is given the window's own keys.
    const auto chord = parse_hotkey_chord(to_utf8(chosen));
    const auto refusal = chord ? global_hotkey_refusal(*chord, program_keys)
                               : std::optional(HotkeyRefusal::TakenFromTyping);
    if (refusal) {
        ports_.prompter.ask(MessageKind::Warning,
                            global_hotkey_refusal_message(*refusal, to_utf8(chosen)),
                            {MessageButton::Ok});
        return false;
    }
    // Only a successful registration stores the new text. Taken and Unsupported give false, so
    // choose_global_hotkey holds the previous key again.
    switch (ports_.global_hotkey.hold(*chord)) {
        case HotkeyRegistration::Registered:
            global_hotkey_ = chosen;
            return true;
        case HotkeyRegistration::Taken:
            ports_.prompter.ask(MessageKind::Warning,
                                "The key " + to_utf8(chosen) +
                                    " is already taken by another program. The global hotkey "
                                    "stays as it was.",
                                {MessageButton::Ok});
            return false;
        case HotkeyRegistration::Unsupported:
            ports_.prompter.inform("This desktop session offers programs no global keys.");
            return false;
    }
    // Reached only if hold answers with a value outside the three cases above.
    return false;
}

// The hotkey toggles the window: an active window that is not minimised is minimised, and a window
// in any other state is brought to the front.
void DesktopIntegration::answer_hotkey() {
    if (window_.isActiveWindow() && !window_.isMinimized()) {
        minimise();
    } else {
        bring_to_front(window_);
    }
}

// This only informs the user. Turning the option on is not refused, and turning it off says
// nothing.
void DesktopIntegration::paste_after_press_turned(bool on) {
    if (on && !ports_.foreign_window_paste.supported()) {
        ports_.prompter.inform(
            "This desktop session does not let a program type into other programs (Wayland). "
            "After a button press Zadudeded is minimised, as with Auto-Minimise, and the text "
            "waits on the clipboard for you to paste it.");
    }
}

// With paste off, minimise_only alone decides. For example, (false, true) minimises, (false,
// false) does nothing, and (true, either) minimises and then pastes.
void DesktopIntegration::after_copy(bool paste, bool minimise_only) {
    if (!paste) {
        if (minimise_only) {
            minimise();
        }
        return;
    }
    minimise();
    // The chord is worked out now and captured by value, so a keystroke changed before the timer
    // fires does not alter this paste.
    const HotkeyChord keystroke = paste_keystroke_chord(paste_keystroke_);
    // After the press has been dealt with, so that the minimise goes out first. A window that
    // is gone, or a session that forbids the keystroke, leaves the text on the clipboard.
    QTimer::singleShot(0, this, [this, keystroke] {
        ports_.foreign_window_paste.paste_into_remembered(keystroke);
    });
}

void DesktopIntegration::minimise() {
    // The flag is OR-ed into the current state, so other flags such as maximised are kept for when
    // the window is restored.
    window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
}

bool DesktopIntegration::auto_run_entered() {
    return Check_Auto_Run_Location({{ports_.registry, ports_.prompter, ports_.host},
                                    ports_.auto_run_key_path,
                                    ports_.executable});
}

// The current state is passed in so the called function can enter or remove the program. Its
// result is the state afterwards.
bool DesktopIntegration::toggle_auto_run(bool entered) {
    return Auto_Run_at_Windows_Startup_OptionClick({{ports_.registry, ports_.prompter, ports_.host},
                                                    ports_.auto_run_key_path,
                                                    ports_.executable},
                                                   entered);
}

// The window is the connection's context, so the lambda is no longer called once the window is
// gone.
void DesktopIntegration::come_forward_when_asked(const FrontRequestServer& channel) const {
    // The activation token a request carries is not needed where the window is raised today.
    connect(&channel, &FrontRequestServer::come_forward_requested, &window_,
            [this] { bring_to_front(window_); });
}

}  // namespace zd
