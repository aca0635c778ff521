/*
 * Connects the main form's global hotkey and paste-after-press options to the context's hotkey and
 * foreign-window paste services. The strings Global_Hotkey and Paste_Keystroke hold the saved
 * choices, and global_chord turns the portable text into a chord only when that chord may serve as
 * a global hotkey. apply_desktop_key_settings holds the saved key and shows the saved paste
 * keystroke. The hotkey option releases the key while its dialog is open, then holds either the
 * new key or the previous one. Hotkey presses arrive through NativeKeyEvents and, like the delayed
 * paste, run inside guarded, so an AppError shows in a box.
 */
#include <QAction>
#include <QTimer>

#include "core/hotkey_chord.h"
#include "core/paste_keystroke.h"
#include "gui/bring_to_front.h"
#include "gui/global_hotkey_dialog.h"
#include "gui/main_form.h"
#include "gui/main_form_guard.h"
#include "gui/modal_ui.h"
#include "gui/native_key_events.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Yields nothing both for text that does not parse and for a parsed chord that is unusable as a
// global key, so callers handle a single "no key" case.
std::optional<HotkeyChord> global_chord(const QString& portable) {
    auto chord = parse_hotkey_chord(to_utf8(portable));
    return chord && usable_as_global_hotkey(*chord) ? chord : std::nullopt;
}

}  // namespace

void TMainForm1::create_native_key_events() {
    native_key_events_ =
        new NativeKeyEvents(context_.global_hotkey, context_.foreign_window_paste, this);
    // Each press goes through guarded, so an application error becomes an error box instead of
    // leaving the signal handler.
    connect(native_key_events_, &NativeKeyEvents::hotkey_pressed, this,
            [this] { guarded([this] { Global_Hotkey_Pressed(); }); });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void TMainForm1::apply_desktop_key_settings() {
    // A key another program holds at start is kept for the next start, quietly: the user
    // set it and may free it.
    if (const auto chord = global_chord(Global_Hotkey)) {
        context_.global_hotkey.hold(*chord);
    }
    // show_paste_keystroke writes back the name that paste_keystroke_name gives, so the stored
    // text and the checked option agree.
    show_paste_keystroke(paste_keystroke_named(to_utf8(Paste_Keystroke)));
}

void TMainForm1::show_paste_keystroke(PasteKeystroke keystroke) {
    Paste_Keystroke = to_qstring(paste_keystroke_name(keystroke));
    // Both options are set from the one value, so any check the menu left behind is cleared.
    Paste_Keystroke_Ctrl_V_Option->setChecked(keystroke == PasteKeystroke::CtrlV);
    Paste_Keystroke_Shift_Insert_Option->setChecked(keystroke == PasteKeystroke::ShiftInsert);
}

// Where global keys are unsupported, this stops before anything is released. After a cancelled
// dialog or a refused key, the key named by the stored text is held again.
void TMainForm1::Global_Hotkey_OptionClick() {
    GlobalHotkey& hotkey = context_.global_hotkey;
    if (!hotkey.supported()) {
        context_.prompter.inform(
            "This desktop session offers programs no global keys (Wayland without a "
            "global-shortcuts portal), so Zadudeded cannot have a global hotkey here.");
        return;
    }
    // While the key is held, typing it into the field would bring the window up instead.
    hotkey.release();
    GlobalHotkeyDialog dialog(Global_Hotkey, this);
    const bool accepted = context_.modal_ui.exec(dialog) == QDialog::Accepted;
    if (accepted && take_global_hotkey(dialog.chosen())) {
        return;
    }
    // Global_Hotkey changes only when take_global_hotkey succeeds, so here it still names the key
    // held before the dialog.
    if (const auto previous = global_chord(Global_Hotkey)) {
        hotkey.hold(*previous);
    }
}

// True means the choice is settled. An empty choice clears the stored text and leaves no key held,
// since the caller has already released it. False makes the caller hold the old key again. For
// example, a chord that another program holds comes back as Taken, raises a warning, and leaves
// Global_Hotkey unchanged.
bool TMainForm1::take_global_hotkey(const QString& chosen) {
    if (chosen.isEmpty()) {
        Global_Hotkey.clear();
        return true;
    }
    const auto chord = global_chord(chosen);
    if (!chord) {
        context_.prompter.ask(MessageKind::Warning,
                              "The key " + to_utf8(chosen) +
                                  " cannot be a global hotkey: it would be taken from typing in "
                                  "every program. Hold Ctrl, Alt or Meta with it, or choose a "
                                  "function key.",
                              {MessageButton::Ok});
        return false;
    }
    switch (context_.global_hotkey.hold(*chord)) {
        case HotkeyRegistration::Registered:
            Global_Hotkey = chosen;
            return true;
        case HotkeyRegistration::Taken:
            context_.prompter.ask(MessageKind::Warning,
                                  "The key " + to_utf8(chosen) +
                                      " is already taken by another program. The global hotkey "
                                      "stays as it was.",
                                  {MessageButton::Ok});
            return false;
        case HotkeyRegistration::Unsupported:
            context_.prompter.inform("This desktop session offers programs no global keys.");
            return false;
    }
    // Reached only if hold returns a value outside the three cases above.
    return false;
}

// From the active, unminimised window the hotkey minimises; from any other state it brings the
// window to the front.
void TMainForm1::Global_Hotkey_Pressed() {
    if (isActiveWindow() && !isMinimized()) {
        minimise_application();
    } else {
        bring_to_front(*this);
    }
}

// The notice appears only when the option has just been turned on where typing into other windows
// is unsupported; the option stays on either way.
void TMainForm1::Paste_After_Button_Press_OptionClick() {
    const bool on = !Paste_After_Button_Press_Option->isChecked();
    Paste_After_Button_Press_Option->setChecked(on);
    if (on && !context_.foreign_window_paste.supported()) {
        context_.prompter.inform(
            "This desktop session does not let a program type into other programs (Wayland). "
            "After a button press Zadudeded is minimised, as with Auto-Minimise, and the text "
            "waits on the clipboard for you to paste it.");
    }
}

// Any sender other than the Shift+Insert option selects Ctrl+V.
void TMainForm1::Paste_Keystroke_OptionClick(QAction* sender) {
    show_paste_keystroke(sender == Paste_Keystroke_Shift_Insert_Option ? PasteKeystroke::ShiftInsert
                                                                       : PasteKeystroke::CtrlV);
}

void TMainForm1::paste_into_previous_window() {
    minimise_application();
    const HotkeyChord keystroke =
        paste_keystroke_chord(paste_keystroke_named(to_utf8(Paste_Keystroke)));
    // After the press has been dealt with, so that the minimise goes out first. A window that
    // is gone, or a session that forbids the keystroke, leaves the text on the clipboard.
    QTimer::singleShot(0, this, [this, keystroke] {
        // The inner lambda refers to the outer lambda's own copy of the keystroke, which stays
        // alive while guarded runs it synchronously.
        guarded(
            [this, &keystroke] { context_.foreign_window_paste.paste_into_remembered(keystroke); });
    });
}

}  // namespace zd
