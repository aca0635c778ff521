#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/atomic_file.h"
#include "platform/platform_registry.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/home_directory.h"

namespace zd {
namespace {

bool is_writable_directory(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

// A folder opens with full access when it is a writable directory, or when it is missing
// and its nearest existing ancestor is one, so that the first write can create it.
bool can_hold_entries(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (status.type() != std::filesystem::file_type::not_found) {
        return is_writable_directory(folder);
    }
    const auto parent = folder.parent_path();
    return parent != folder && can_hold_entries(parent);
}

// A value name stands for one file name in the folder; names that are no file name are
// values that never exist and cannot be written.
std::optional<std::filesystem::path> entry_file(const std::filesystem::path& folder,
                                                std::string_view name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / (std::string(name) + ".desktop");
}

class AutostartFolderKey final : public RegistryKey {
  public:
    explicit AutostartFolderKey(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool write_string(std::string_view name, std::string_view data) override {
        const auto file = entry_file(folder_, name);
        if (!file) {
            return false;
        }
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        return !error && write_file_atomically(*file, desktop_entry_text(name, data));
    }

    std::optional<RegistryValue> read_value(std::string_view name) override {
        const auto file = entry_file(folder_, name);
        if (!file || !value_exists(name)) {
            return std::nullopt;
        }
        std::string bytes;
        if (!read_whole_file(*file, bytes)) {
            // A directory or an unreadable file: no text can be had from it.
            std::error_code error;
            const bool regular = std::filesystem::is_regular_file(*file, error);
            const auto size = regular ? std::filesystem::file_size(*file, error) : 0;
            return RegistryValue{
                RegistryValueType::Other, error ? 0 : static_cast<std::size_t>(size), {}};
        }
        if (desktop_entry_switched_off(bytes)) {
            // Read as an empty entry: the program does not start at log-in, and turning
            // auto-run on writes a working entry over it.
            return RegistryValue{RegistryValueType::String, 0, {}};
        }
        auto program = desktop_entry_program(bytes);
        if (!program) {
            return RegistryValue{RegistryValueType::Other, bytes.size(), {}};
        }
        return RegistryValue{RegistryValueType::String, bytes.size(), std::move(*program)};
    }

    bool delete_value(std::string_view name) override {
        const auto file = entry_file(folder_, name);
        std::error_code error;
        return file && std::filesystem::remove(*file, error);
    }

    bool value_exists(std::string_view name) override {
        const auto file = entry_file(folder_, name);
        std::error_code error;
        return file && std::filesystem::symlink_status(*file, error).type() !=
                           std::filesystem::file_type::not_found;
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace

// The user's autostart folder is the only place that starts programs at log-in for one user:
// the machine-wide root holds no key here (what older copies wrote, they wrote into the user's
// folder).
bool PlatformRegistry::can_open_with_full_access(RegistryRoot root, std::string_view key_path) {
    return root == RegistryRoot::CurrentUser && can_hold_entries(std::filesystem::path(key_path));
}

std::unique_ptr<RegistryKey> PlatformRegistry::open_existing(RegistryRoot root,
                                                             std::string_view key_path) {
    std::filesystem::path folder(key_path);
    if (root != RegistryRoot::CurrentUser || !can_hold_entries(folder)) {
        return nullptr;
    }
    return std::make_unique<AutostartFolderKey>(std::move(folder));
}

std::unique_ptr<RegistryKey> PlatformRegistry::open_for_reading(RegistryRoot root,
                                                                std::string_view key_path) {
    std::filesystem::path folder(key_path);
    std::error_code error;
    if (root != RegistryRoot::CurrentUser || folder.empty() ||
        !std::filesystem::is_directory(folder, error)) {
        return nullptr;
    }
    return std::make_unique<AutostartFolderKey>(std::move(folder));
}

std::string auto_run_key_path() {
    const auto config = user_base_folder("XDG_CONFIG_HOME", ".config");
    return config.empty() ? std::string() : (config / "autostart").string();
}

}  // namespace zd
