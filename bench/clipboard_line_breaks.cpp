#include "clipboard_line_breaks.h"

#include <sys/mman.h>

#include <cstdint>

#include "line_break_conversion.h"

namespace zd::bench {
namespace {

// Small enough to stay in the cache between reading and converting.
constexpr std::size_t kChunk = 1 << 16;

// Filling a large buffer page by page costs a fault every 4 kB; huge pages spare most of
// them. Only advice: where the system declines, nothing changes.
void ask_for_huge_pages(char* buffer, std::size_t size) {
    constexpr std::uintptr_t kHugePage = 2U << 20U;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const auto begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (start + size) & ~(kHugePage - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

}  // namespace

bool read_with_crlf_breaks(std::FILE* in, std::string& text) {
    const long start = std::ftell(in);
    if (start >= 0 && std::fseek(in, 0, SEEK_END) == 0) {
        const long size = std::ftell(in) - start;
        // Untouched capacity costs no memory; every byte may become a break of two.
        if (size > 0) {
            text.reserve(2 * static_cast<std::size_t>(size));
            ask_for_huge_pages(text.data(), text.capacity());
        }
        if (std::fseek(in, start, SEEK_SET) != 0) {
            return false;
        }
    }
    std::string chunk(kChunk, '\0');
    std::string converted(2 * kChunk + kConversionSlack, '\0');
    CrLfExpander expander;
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in)) {
        const char* end = expander.convert(std::string_view(chunk.data(), got), converted.data());
        text.append(converted.data(), static_cast<std::size_t>(end - converted.data()));
    }
    return std::ferror(in) == 0;
}

bool write_with_lf_breaks(std::string_view text, std::FILE* out) {
    std::string chunk(kChunk + kConversionSlack, '\0');
    std::size_t position = 0;
    while (position < text.size()) {
        const char* end =
            drop_crlf_carriage_returns(text, position, chunk.data(), chunk.data() + kChunk);
        const auto size = static_cast<std::size_t>(end - chunk.data());
        if (std::fwrite(chunk.data(), 1, size, out) != size) {
            return false;
        }
    }
    return std::fflush(out) == 0;
}

}  // namespace zd::bench
