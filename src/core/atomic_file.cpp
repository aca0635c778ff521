#include "core/atomic_file.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

namespace zd {
namespace {

StorageFlush storage_flush = nullptr;
RegularFileOpener regular_file_opener = nullptr;
NewFileCreator new_file_creator = nullptr;

constexpr std::string_view kTemporaryMark = ".~";
constexpr std::string_view kTemporaryEnd = ".new";

std::filesystem::path temporary_sibling(const std::filesystem::path& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    auto candidate = path;
    candidate += std::string(kTemporaryMark) + std::to_string(generator() % 100000000ULL) +
                 std::string(kTemporaryEnd);
    return candidate;
}

// A name temporary_sibling makes: any name, ".~", digits, ".new".
bool is_temporary_name(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) {
        return false;
    }
    name.remove_suffix(kTemporaryEnd.size());
    const auto digits = name.find_last_not_of("0123456789");
    if (digits == std::string_view::npos || digits + 1 == name.size()) {
        return false;
    }
    return name.substr(0, digits + 1).ends_with(kTemporaryMark) &&
           digits + 1 > kTemporaryMark.size();
}

enum class NewFile { Written, NameTaken, Failed };

NewFile write_created_file(const std::filesystem::path& file, const std::filesystem::path& replaced,
                           std::string_view bytes) {
    std::error_code error;
    std::FILE* stream = new_file_creator(file, replaced, error);
    if (stream == nullptr) {
        return error == std::errc::file_exists ? NewFile::NameTaken : NewFile::Failed;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && written ? NewFile::Written : NewFile::Failed;
}

// Between the check and the create another writer may take the name; only the platform's
// creator closes that gap.
NewFile write_when_name_free(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        return NewFile::NameTaken;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        return NewFile::Failed;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? NewFile::Written : NewFile::Failed;
}

// An entry a new file may be renamed over: none yet, a file, or a FIFO, socket or device,
// whose name the file takes without anything being written into them.
bool replaceable(std::filesystem::file_status status) {
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::regular:
        case std::filesystem::file_type::fifo:
        case std::filesystem::file_type::socket:
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return true;
        default:
            return false;
    }
}

// Where a save puts its new file: the file a symbolic link names, so that the link stays a
// link; else the entry itself, also a link to nothing, so that nothing is ever created
// outside the folder. Nothing where the entry, or what a link names, is a directory (or
// cannot be told), which is never replaced.
std::optional<std::filesystem::path> save_target(const std::filesystem::path& path) {
    std::error_code error;
    const auto entry = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::is_symlink(entry)) {
        return replaceable(entry) ? std::optional(path) : std::nullopt;
    }
    const auto named = std::filesystem::status(path, error);
    if (std::filesystem::is_regular_file(named)) {
        auto target = std::filesystem::canonical(path, error);
        return error ? path : target;
    }
    return replaceable(named) ? std::optional(path) : std::nullopt;
}

// Opening only what the name shows to be a regular file leaves a moment in which it can
// become something else; the platform's opener checks the opened file itself.
std::FILE* open_when_named_regular(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    return std::fopen(file.string().c_str(), "rb");
}

}  // namespace

void use_storage_flush(StorageFlush flush) {
    storage_flush = flush;
}

void use_regular_file_opener(RegularFileOpener opener) {
    regular_file_opener = opener;
}

void use_new_file_creator(NewFileCreator creator) {
    new_file_creator = creator;
}

bool write_file_atomically(const std::filesystem::path& link_or_file, std::string_view bytes) {
    const auto target = save_target(link_or_file);
    if (!target) {
        return false;
    }
    const std::filesystem::path& path = *target;
    std::error_code error;
    const auto old_status = std::filesystem::status(path, error);
    const bool replacing = std::filesystem::is_regular_file(old_status);
    if (replacing && (old_status.permissions() & std::filesystem::perms::owner_write) ==
                         std::filesystem::perms::none) {
        return false;
    }
    const std::filesystem::path replaced = replacing ? path : std::filesystem::path();
    std::filesystem::path temporary;
    auto written = NewFile::NameTaken;
    while (written == NewFile::NameTaken) {
        temporary = temporary_sibling(path);
        written = new_file_creator != nullptr ? write_created_file(temporary, replaced, bytes)
                                              : write_when_name_free(temporary, bytes);
    }
    if (written != NewFile::Written || (storage_flush != nullptr && !storage_flush(temporary))) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (replacing && new_file_creator == nullptr) {
        // Best effort: some file systems hold no permissions and refuse to change them.
        std::filesystem::permissions(temporary, old_status.permissions(), error);
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool read_whole_file(const std::filesystem::path& path, std::string& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        regular_file_opener != nullptr ? regular_file_opener(path) : open_when_named_regular(path),
        std::fclose);
    if (!file) {
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    bytes.clear();
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    }
    // The size may have changed since it was asked; take whatever follows too.
    std::array<char, 65536> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;) {
        bytes.append(chunk.data(), got);
    }
    return std::ferror(file.get()) == 0;
}

int remove_leftover_temporaries(const std::filesystem::path& directory,
                                std::chrono::seconds minimum_age) {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    int removed = 0;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code entry_error;
        const auto name = entry->path().filename().string();
        if (!is_temporary_name(name) || !entry->is_regular_file(entry_error)) {
            continue;
        }
        const auto written = entry->last_write_time(entry_error);
        if (!entry_error && now - written >= minimum_age &&
            std::filesystem::remove(entry->path(), entry_error)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace zd
