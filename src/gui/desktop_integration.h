#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/host_words.h"
#include "core/hotkey_chord.h"
#include "core/paste_keystroke.h"
#include "core/ports.h"

class QWidget;

namespace zd {

class FrontRequestServer;
class IniFile;
class ModalUi;
class NativeKeyEvents;
class StoredValues;

// What the desktop integration needs from outside.
struct DesktopPorts {
    Prompter& prompter;
    ModalUi& modal_ui;
    Registry& registry;
    HostSystem host;
    std::string auto_run_key_path;  // where the entries that start programs at log-in live
    std::filesystem::path executable;
    GlobalHotkey& global_hotkey;
    ForeignWindowPaste& foreign_window_paste;
};

// How the main window takes part in the desktop: the global hotkey, the paste into the window
// the user came from, the start with the session, the minimise, and coming to the front.
class DesktopIntegration final : public QObject {
    Q_OBJECT

  public:
    DesktopIntegration(QWidget& window, DesktopPorts ports);

    // The stored global hotkey held (quietly kept for the next start when another program
    // holds it) and the stored paste keystroke.
    void read_settings(const IniFile& settings);
    void store_settings(StoredValues& stored) const;

    // Portable text, empty when off; kept even while another program holds it.
    const QString& global_hotkey() const { return global_hotkey_; }
    // Asks for the global hotkey; `program_keys` are the window's own keys, which it may not be.
    void choose_global_hotkey(const std::vector<HotkeyChord>& program_keys);
    PasteKeystroke paste_keystroke() const { return paste_keystroke_; }
    void set_paste_keystroke(PasteKeystroke keystroke) { paste_keystroke_ = keystroke; }
    // Turning the paste on where the session forbids it says what happens instead.
    void paste_after_press_turned(bool on);

    // After a press that copied: back to the window the user came from, pasting there, or
    // only minimised.
    void after_copy(bool paste, bool minimise);
    void minimise();
    // Whether the program is entered where the session starts programs at log-in; false
    // when it cannot be told.
    bool auto_run_entered();
    // Enters or removes the program; gives whether it is entered now.
    bool toggle_auto_run(bool entered);
    // Comes forward whenever a second start in the same folder asks through `channel`.
    void come_forward_when_asked(const FrontRequestServer& channel) const;

  private:
    void answer_hotkey();
    bool take_global_hotkey(const QString& chosen, const std::vector<HotkeyChord>& program_keys);

    QWidget& window_;
    DesktopPorts ports_;
    NativeKeyEvents* native_key_events_;
    QString global_hotkey_;
    PasteKeystroke paste_keystroke_ = PasteKeystroke::CtrlV;
};

}  // namespace zd
