/*
 * Reads and writes values of keys under the current user or the whole machine through the Windows
 * registry API. Keys are opened either with full access or for reading only. A full-access open
 * creates a missing current-user key. Each opened handle is wrapped in a Win32RegistryKey, which
 * closes it when destroyed. Names and text go in and out as UTF-8 and are converted to UTF-16 at
 * each call. read_value reports values that are not text by type and size only.
 */
#include <windows.h>

#include <vector>

#include "core/auto_run.h"
#include "platform/platform_registry.h"
#include "platform/win32/wide_text.h"

namespace zd {
namespace {

HKEY root_key(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
    }
    // Reached only for a value outside the enum; the current user's hive is the fallback.
    return HKEY_CURRENT_USER;
}

// A leading "\" means from the root, which is where every path starts here anyway.
std::wstring subkey_of(std::string_view key_path) {
    // Every leading backslash is stripped, so \Software\X and \\Software\X both become Software\X.
    while (key_path.starts_with('\\')) {
        key_path.remove_prefix(1);
    }
    return to_wide(key_path);
}

// A key of the current user's is the user's own: one that is missing (a new profile may have
// no Run key yet) is created. A machine-wide key is only ever opened.
HKEY open_with_all_access(RegistryRoot root, std::string_view key_path) {
    HKEY key = nullptr;
    const std::wstring subkey = subkey_of(key_path);
    const LONG result =
        root == RegistryRoot::CurrentUser
            ? ::RegCreateKeyExW(root_key(root), subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr)
            : ::RegOpenKeyExW(root_key(root), subkey.c_str(), 0, KEY_ALL_ACCESS, &key);
    // Any failure, whether a missing key or denied access, yields null.
    return result == ERROR_SUCCESS ? key : nullptr;
}

HKEY open_for_reading_only(RegistryRoot root, std::string_view key_path) {
    HKEY key = nullptr;
    const LONG result =
        ::RegOpenKeyExW(root_key(root), subkey_of(key_path).c_str(), 0, KEY_READ, &key);
    return result == ERROR_SUCCESS ? key : nullptr;
}

class Win32RegistryKey final : public RegistryKey {
  public:
    explicit Win32RegistryKey(HKEY key) : key_(key) {}
    // The object owns the handle and closes it once; copying is deleted so that no second owner
    // closes it again.
    ~Win32RegistryKey() override { ::RegCloseKey(key_); }
    Win32RegistryKey(const Win32RegistryKey&) = delete;
    Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

    bool write_string(std::string_view name, std::string_view data) override {
        const std::wstring text = to_wide(data);
        // The size counts the ending zero, so "ab" is written as three wide characters, six bytes.
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        return ::RegSetValueExW(key_, to_wide(name).c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(text.c_str()),
                                bytes) == ERROR_SUCCESS;
    }

    std::optional<RegistryValue> read_value(std::string_view name) override {
        const std::wstring value_name = to_wide(name);
        DWORD type = REG_NONE;
        DWORD size = 0;
        // With no buffer, this query only learns the value's size in bytes; a missing value ends
        // the read here.
        if (::RegQueryValueExW(key_, value_name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The value may grow between the two calls; ask again until the buffer holds it.
        std::vector<BYTE> data;
        LONG result = ERROR_MORE_DATA;
        while (result == ERROR_MORE_DATA) {
            // Room for one wide character beyond the reported size. size is then set to the whole
            // buffer, because the call reads it as capacity and writes back the bytes stored.
            data.resize(size + sizeof(wchar_t));
            size = static_cast<DWORD>(data.size());
            result =
                ::RegQueryValueExW(key_, value_name.c_str(), nullptr, &type, data.data(), &size);
        }
        if (result != ERROR_SUCCESS) {
            return std::nullopt;
        }
        RegistryValue value;
        value.size = size;
        // Values of other types give their type and size only; the text stays empty.
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            value.type = RegistryValueType::Other;
            return value;
        }
        // The division drops an odd trailing byte. Any ending zeros, one or several, are trimmed
        // next, so "ab\0\0" gives "ab".
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0') {
            text.pop_back();
        }
        value.text = to_utf8(text);
        return value;
    }

    bool delete_value(std::string_view name) override {
        return ::RegDeleteValueW(key_, to_wide(name).c_str()) == ERROR_SUCCESS;
    }

    bool value_exists(std::string_view name) override {
        return ::RegQueryValueExW(key_, to_wide(name).c_str(), nullptr, nullptr, nullptr,
                                  nullptr) == ERROR_SUCCESS;
    }

  private:
    HKEY key_;
};

}  // namespace

// For a current-user key this check creates the key when it is missing, so asking leaves the key
// behind.
bool PlatformRegistry::can_open_with_full_access(RegistryRoot root, std::string_view key_path) {
    const HKEY key = open_with_all_access(root, key_path);
    if (key == nullptr) {
        return false;
    }
    ::RegCloseKey(key);
    return true;
}

std::unique_ptr<RegistryKey> PlatformRegistry::open_existing(RegistryRoot root,
                                                             std::string_view key_path) {
    const HKEY key = open_with_all_access(root, key_path);
    if (key == nullptr) {
        return nullptr;
    }
    return std::make_unique<Win32RegistryKey>(key);
}

std::unique_ptr<RegistryKey> PlatformRegistry::open_for_reading(RegistryRoot root,
                                                                std::string_view key_path) {
    const HKEY key = open_for_reading_only(root, key_path);
    if (key == nullptr) {
        return nullptr;
    }
    return std::make_unique<Win32RegistryKey>(key);
}

std::string auto_run_key_path() {
    return std::string(kWindowsRunKeyPath);
}

}  // namespace zd
