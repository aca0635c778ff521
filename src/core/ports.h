#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace zd
