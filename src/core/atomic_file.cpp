#include "core/atomic_file.h"

#include <fstream>
#include <random>
#include <system_error>

namespace zd {
namespace {

std::filesystem::path unique_sibling(const std::filesystem::path& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::error_code ignored;
    for (;;) {
        auto candidate = path;
        candidate += ".~" + std::to_string(generator() % 100000000ULL) + ".new";
        if (!std::filesystem::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
    const auto temporary = unique_sibling(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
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

}  // namespace zd
