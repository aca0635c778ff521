#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/ports.h"

namespace zd::testing {

// An in-memory registry of keys that exist (and open with full access) or do not, under each
// root apart. Faults can be switched on to stand for a system that refuses or loses writes
// and deletions, or a root the user may read but not change (the machine-wide root for a
// standard user on Windows).
class FakeRegistry final : public Registry {
  public:
    using Values = std::map<std::string, RegistryValue, std::less<>>;

    void add_key(std::string_view key_path, RegistryRoot root = RegistryRoot::CurrentUser) {
        keys_[{root, std::string(key_path)}];
    }

    void set_string(std::string_view key_path, std::string_view name, std::string_view text,
                    RegistryRoot root = RegistryRoot::CurrentUser) {
        keys_[{root, std::string(key_path)}][std::string(name)] = {
            RegistryValueType::String, text.size() + 1, std::string(text)};
    }

    void set_other(std::string_view key_path, std::string_view name, std::size_t size,
                   RegistryRoot root = RegistryRoot::CurrentUser) {
        keys_[{root, std::string(key_path)}][std::string(name)] = {
            RegistryValueType::Other, size, {}};
    }

    const Values* values(std::string_view key_path,
                         RegistryRoot root = RegistryRoot::CurrentUser) const {
        const auto key = keys_.find({root, std::string(key_path)});
        return key == keys_.end() ? nullptr : &key->second;
    }

    bool refuse_writes = false;        // the system refuses every write
    bool garble_writes = false;        // a write stores something else than it was given
    bool keep_deleted = false;         // a deletion reports success and leaves the value
    std::set<RegistryRoot> read_only;  // roots whose keys open for reading only
    int open_keys = 0;                 // keys opened and not yet closed

    bool can_open_with_full_access(RegistryRoot root, std::string_view key_path) override {
        return !read_only.contains(root) && keys_.contains({root, std::string(key_path)});
    }

    std::unique_ptr<RegistryKey> open_existing(RegistryRoot root,
                                               std::string_view key_path) override {
        if (read_only.contains(root)) {
            return nullptr;
        }
        return open(root, key_path, true);
    }

    std::unique_ptr<RegistryKey> open_for_reading(RegistryRoot root,
                                                  std::string_view key_path) override {
        return open(root, key_path, false);
    }

  private:
    std::unique_ptr<RegistryKey> open(RegistryRoot root, std::string_view key_path, bool writable) {
        const auto key = keys_.find({root, std::string(key_path)});
        if (key == keys_.end()) {
            return nullptr;
        }
        return std::make_unique<Key>(*this, key->second, writable);
    }

    class Key final : public RegistryKey {
      public:
        Key(FakeRegistry& owner, Values& values, bool writable)
            : owner_(owner), values_(values), writable_(writable) {
            ++owner_.open_keys;
        }
        ~Key() override { --owner_.open_keys; }
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

        bool write_string(std::string_view name, std::string_view data) override {
            if (owner_.refuse_writes || !writable_) {
                return false;
            }
            std::string stored(data);
            if (owner_.garble_writes) {
                stored += "~";
            }
            values_[std::string(name)] = {RegistryValueType::String, stored.size() + 1, stored};
            return true;
        }

        std::optional<RegistryValue> read_value(std::string_view name) override {
            const auto value = values_.find(name);
            if (value == values_.end()) {
                return std::nullopt;
            }
            return value->second;
        }

        bool delete_value(std::string_view name) override {
            const auto value = values_.find(name);
            if (value == values_.end() || !writable_) {
                return false;
            }
            if (!owner_.keep_deleted) {
                values_.erase(value);
            }
            return true;
        }

        bool value_exists(std::string_view name) override { return values_.contains(name); }

      private:
        FakeRegistry& owner_;
        Values& values_;
        bool writable_;
    };

    std::map<std::pair<RegistryRoot, std::string>, Values, std::less<>> keys_;
};

}  // namespace zd::testing
