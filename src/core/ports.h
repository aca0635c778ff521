#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hotkey_chord.h"

namespace zd {

// What the core needs from the outside world. Each port has one implementation per
// platform (or, for Prompter, the toolkit) and a scripted one in the tests.

enum class MessageKind {
    Warning,       // "Warning", exclamation icon
    Error,         // "Error", stop icon
    Information,   // "Information", information icon
    Confirmation,  // "Confirm", question icon
};

enum class MessageButton { Yes, No, Ok, Cancel };

// Modal message boxes: shows `text` with the given buttons and returns the one chosen.
// Closing the box without a choice answers Cancel when offered, else No, else OK.
class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual MessageButton ask(MessageKind kind, std::string_view text,
                              const std::vector<MessageButton>& buttons) = 0;

    void inform(std::string_view text) { ask(MessageKind::Information, text, {MessageButton::Ok}); }
    void report_error(std::string_view text) { ask(MessageKind::Error, text, {MessageButton::Ok}); }
    bool ask_yes_no(MessageKind kind, std::string_view text) {
        return ask(kind, text, {MessageButton::Yes, MessageButton::No}) == MessageButton::Yes;
    }
};

// The file-system calls whose semantics differ between systems.
enum class ExclusiveOpenResult {
    Opened,    // nobody else holds the file
    InUse,     // held by another process (sharing or lock violation)
    NotFound,  // the file or a directory of its path is missing
    Failed,    // any other failure
};

struct FileAttributes {
    bool read_only = false;
    bool archive = false;
    bool system = false;
    bool hidden = false;

    bool operator==(const FileAttributes&) const = default;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Renames within one volume; fails (false) when `to` already exists.
    virtual bool rename_no_replace(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    // Entries of `directory` whose names match `pattern` ("*" any run, "?" one character,
    // letter case ignored); directories and hidden entries count.
    virtual std::size_t count_matching(const std::filesystem::path& directory,
                                       std::string_view pattern) = 0;
    // Tries to open the file for reading and writing with nobody else sharing it, and
    // closes it again at once.
    virtual ExclusiveOpenResult probe_exclusive_open(const std::filesystem::path& file) = 0;
    // Sets exactly these attributes; true when reading them back gives the same.
    virtual bool set_attributes(const std::filesystem::path& file, FileAttributes attributes) = 0;
};

// The registry operations auto-run needs. Text is UTF-8; the backend converts it.
// Auto-run keeps its entry under the current user's root, which needs no rights; the
// machine-wide root is only read, and cleaned, for an entry an older copy left there.
enum class RegistryRoot {
    CurrentUser,   // the user's own branch on Windows; the user's autostart folder elsewhere
    LocalMachine,  // machine-wide on Windows; the user's own autostart folder elsewhere too
};

enum class RegistryValueType {
    String,  // a text value (REG_SZ, REG_EXPAND_SZ; on other systems a desktop entry with Exec)
    Other,   // anything else: reading it as text is "Invalid data type"
};

struct RegistryValue {
    RegistryValueType type = RegistryValueType::String;
    std::size_t size = 0;  // bytes stored; 0 for an empty value
    std::string text;      // the text of a String value, without any terminator
};

// An open registry key. Destroying it closes the key, so a key never outlives the helper
// call that opened it, also when that call throws.
class RegistryKey {
  public:
    virtual ~RegistryKey() = default;
    // Writes `data` as a string value; false when the system refused the write.
    virtual bool write_string(std::string_view name, std::string_view data) = 0;
    // The value's size, type and data; nothing when the value does not exist.
    virtual std::optional<RegistryValue> read_value(std::string_view name) = 0;
    virtual bool delete_value(std::string_view name) = 0;
    virtual bool value_exists(std::string_view name) = 0;
};

class Registry {
  public:
    virtual ~Registry() = default;
    // Whether the existing key can be opened with every right (reading, writing, deleting).
    virtual bool can_open_with_full_access(RegistryRoot root, std::string_view key_path) = 0;
    // Opens the existing key with every right, never creating it; null when it cannot. (On
    // Windows a key of the current user's, which is the user's own, is created when missing.)
    virtual std::unique_ptr<RegistryKey> open_existing(RegistryRoot root,
                                                       std::string_view key_path) = 0;
    // Opens the existing key for reading only, which a key the user may not change allows;
    // null when it does not exist or cannot be read. Writes and deletions through it fail.
    virtual std::unique_ptr<RegistryKey> open_for_reading(RegistryRoot root,
                                                          std::string_view key_path) = 0;
};

// Starts other programs; none of them is waited for, and whether they start is not reported.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Whether the system's text viewer is there to be started.
    virtual bool viewer_exists() = 0;
    virtual void open_in_viewer(const std::filesystem::path& document) = 0;
    // Opens a web or "mailto:" address with the desktop's program for it.
    virtual void open_url(std::string_view url) = 0;
};

// Memory figures in bytes. The page-file pair is the system's second store: the commit
// limit and what is left of it on Windows, swap elsewhere.
struct MemoryStatus {
    std::uint64_t total_physical = 0;
    std::uint64_t available_physical = 0;
    std::uint64_t total_page_file = 0;
    std::uint64_t available_page_file = 0;
};

// How the launcher of the process asked for its first window to be shown (a shortcut set to
// start minimised or maximised).
enum class StartupShow { Normal, Minimised, Maximised };

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // Nothing when the system does not tell.
    virtual std::optional<MemoryStatus> memory_status() = 0;
    // The full path of the running executable; empty when the system does not tell.
    virtual std::filesystem::path executable_path() = 0;
    // Nothing when the launcher gave no show command (always so where there is none).
    virtual std::optional<StartupShow> startup_show_command() = 0;
};

// A key that reaches this program from anywhere on the desktop.
enum class HotkeyRegistration {
    Registered,
    Taken,        // another program holds the key
    Unsupported,  // the session offers programs no global keys (Wayland)
};

class GlobalHotkey {
  public:
    virtual ~GlobalHotkey() = default;
    virtual bool supported() = 0;
    // Takes the chord, giving up the one held before; unless Registered, none is held.
    virtual HotkeyRegistration hold(const HotkeyChord& chord) = 0;
    virtual void release() = 0;
    // Whether a native event, as the toolkit hands it over (its type name and the system's
    // message), is a press of the chord held.
    virtual bool is_press(std::string_view event_type, void* message) = 0;
};

enum class ForeignPasteResult {
    Pasted,
    WindowGone,   // no window to go back to: nothing was sent
    Unsupported,  // the session forbids synthetic input to other programs (Wayland)
    Refused,      // a copy of this program, or a keyboard another program holds: nothing sent
};

// Going back to the window the user came from and pasting into it.
class ForeignWindowPaste {
  public:
    virtual ~ForeignWindowPaste() = default;
    virtual bool supported() = 0;
    // Sees every native event, to follow which window of another program was active last:
    // the one active before the program's window gained the focus.
    virtual void observe(std::string_view event_type, void* message) = 0;
    // Activates that window and sends it the keystroke.
    virtual ForeignPasteResult paste_into_remembered(const HotkeyChord& keystroke) = 0;
};

}  // namespace zd
