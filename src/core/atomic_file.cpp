#include "core/atomic_file.h"

#include <fstream>
#include <random>
#include <system_error>

namespace zd {
namespace {

StorageFlush storage_flush = nullptr;

constexpr std::string_view kTemporaryMark = ".~";
constexpr std::string_view kTemporaryEnd = ".new";

std::filesystem::path unique_sibling(const std::filesystem::path& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::error_code ignored;
    for (;;) {
        auto candidate = path;
        candidate += std::string(kTemporaryMark) + std::to_string(generator() % 100000000ULL) +
                     std::string(kTemporaryEnd);
        if (!std::filesystem::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

// A name unique_sibling makes: any name, ".~", digits, ".new".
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

bool write_new_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// The file a symbolic link names, so that a save replaces that file and the link stays a
// link; any other path as it is.
std::filesystem::path file_behind_links(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        return path;
    }
    auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

}  // namespace

void use_storage_flush(StorageFlush flush) {
    storage_flush = flush;
}

bool write_file_atomically(const std::filesystem::path& link_or_file, std::string_view bytes) {
    const auto path = file_behind_links(link_or_file);
    std::error_code error;
    const auto old_status = std::filesystem::status(path, error);
    const bool replacing = std::filesystem::is_regular_file(old_status);
    if (replacing && (old_status.permissions() & std::filesystem::perms::owner_write) ==
                         std::filesystem::perms::none) {
        return false;
    }
    const auto temporary = unique_sibling(path);
    if (!write_new_file(temporary, bytes) ||
        (storage_flush != nullptr && !storage_flush(temporary))) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (replacing) {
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
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const auto size = std::filesystem::file_size(path, error);
    bytes.clear();
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // The size may have changed since it was asked; take whatever follows too.
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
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
