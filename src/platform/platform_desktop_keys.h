#pragma once

#include <memory>

#include "core/ports.h"

struct xcb_connection_t;

namespace zd {

// The global key: grabbed on the X root window through the toolkit's connection, or
// registered with Windows for the program's thread. Without a connection on a system other
// than Windows (Wayland, no display) there is none to have.
class PlatformGlobalHotkey final : public GlobalHotkey {
  public:
    explicit PlatformGlobalHotkey(xcb_connection_t* connection);
    ~PlatformGlobalHotkey() override;
    PlatformGlobalHotkey(const PlatformGlobalHotkey&) = delete;
    PlatformGlobalHotkey& operator=(const PlatformGlobalHotkey&) = delete;

    bool supported() override;
    HotkeyRegistration hold(const HotkeyChord& chord) override;
    void release() override;
    bool is_press(std::string_view event_type, void* message) override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Going back to the last other program's window: followed through the window manager's
// active-window property and typed into with the XTest extension on X11; followed through
// the activation messages and typed into with SendInput on Windows.
class PlatformForeignWindowPaste final : public ForeignWindowPaste {
  public:
    explicit PlatformForeignWindowPaste(xcb_connection_t* connection);
    ~PlatformForeignWindowPaste() override;
    PlatformForeignWindowPaste(const PlatformForeignWindowPaste&) = delete;
    PlatformForeignWindowPaste& operator=(const PlatformForeignWindowPaste&) = delete;

    bool supported() override;
    void observe(std::string_view event_type, void* message) override;
    ForeignPasteResult paste_into_remembered(const HotkeyChord& keystroke) override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zd
