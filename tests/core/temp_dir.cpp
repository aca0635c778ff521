/*
 * Implements TempDir: a uniquely named directory under the system temporary directory, plus
 * helpers that write, read and test files by name inside it. All file access is binary, so tests
 * see line endings and NUL bytes exactly. The destructor restores permissions and removes the
 * whole tree without throwing.
 */
#include "temp_dir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zd::testing {

TempDir::TempDir() {
    std::random_device seed;
    // Seeded from random_device, so runs that start together still draw different names.
    std::mt19937_64 generator{seed()};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("zadudeded-test-" + std::to_string(generator()));
        // create_directory returns false when the name already exists. The loop then draws another
        // name, so two tests never share a directory. Other failures throw from create_directory.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    // Every call in the destructor takes this error code, so cleanup never throws out of a
    // destructor.
    std::error_code ignored;
    // Tests may have made entries read-only; give the rights back so removal succeeds. A link
    // is left alone: the rights would be given to what it names, perhaps outside the folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_symlink(ignored)) {
            continue;
        }
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The directory itself may also have lost its rights; removal needs them too.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
    // Binary mode keeps CRLF and NUL bytes as given, and trunc replaces any earlier contents.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Covers both a failed open and a failed write, so a test never goes on with a file it did not
    // get.
    if (!out) {
        throw std::runtime_error("cannot write test file " + std::string(name));
    }
}

std::string TempDir::read(std::string_view name) const {
    // A missing or unreadable file throws instead of reading as empty, so a test cannot confuse
    // the two.
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read test file " + std::string(name));
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempDir::exists(std::string_view name) const {
    std::error_code ignored;
    // An error while checking, such as a path that cannot be examined, reports false instead of
    // throwing.
    return std::filesystem::exists(path_ / name, ignored);
}

}  // namespace zd::testing
