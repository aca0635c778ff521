#include "core/word_wrap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/file_helpers.h"
#include "core/text_codec.h"
#include "core/text_lines.h"

namespace zd {
namespace {

void append_line(std::string& out, std::string_view line) {
    out.append(line);
    out.append(kLineBreak);
}

// The first CR in [first, last), or `last`. Short lines are done byte by byte, which is
// cheaper than a call; longer ones by the library's search.
const char* find_carriage_return(const char* first, const char* last) {
    constexpr std::ptrdiff_t kByteByByte = 16;
    const char* const stepped_end = last - first > kByteByByte ? first + kByteByByte : last;
    for (; first != stepped_end; ++first) {
        if (*first == '\r') {
            return first;
        }
    }
    const auto* found =
        static_cast<const char*>(std::memchr(first, '\r', static_cast<std::size_t>(last - first)));
    return found == nullptr ? last : found;
}

bool is_ascii(std::string_view text) {
    // Blocks of a fixed size let the compiler test many bytes in one instruction.
    constexpr std::size_t kBlock = 32;
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = byte + text.size();
    for (; end - byte >= static_cast<std::ptrdiff_t>(kBlock); byte += kBlock) {
        unsigned char any = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            any |= byte[i];
        }
        if (any >= 0x80) {
            return false;
        }
    }
    unsigned char any = 0;
    for (; byte != end; ++byte) {
        any |= *byte;
    }
    return any < 0x80;
}

// Where a line of at least the width is cut, given its first `width` characters: after the
// last space among them, or after all of them when there is none.
std::size_t cut_at_last_space(std::string_view head) {
    const auto last_space = head.rfind(' ');
    return last_space == std::string_view::npos ? head.size() : last_space + 1;
}

void wrap_line(std::string_view rest, std::size_t width, std::string& out) {
    if (rest.empty()) {
        append_line(out, rest);
        return;
    }
    // In ASCII every byte is one character, which saves counting.
    const bool ascii = is_ascii(rest);
    while (!rest.empty()) {
        std::size_t cut = 0;
        if (ascii) {
            cut = rest.size() < width ? rest.size() : cut_at_last_space(rest.substr(0, width));
        } else {
            const std::string_view head = first_characters(rest, width);
            const bool shorter_than_width =
                head.size() == rest.size() && character_count(head) < width;
            cut = shorter_than_width ? head.size() : cut_at_last_space(head);
        }
        append_line(out, rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
}

}  // namespace

std::string wrap_text(std::string_view text, int width) {
    const auto wrap_width = static_cast<std::size_t>(std::max(width, 1));
    std::string out;
    out.reserve(text.size() + text.size() / 16 + kLineBreak.size());
    const char* const end = text.data() + text.size();
    // Lines shorter than the width in bytes and ended by CR LF come out as they went in;
    // they are copied in runs, which saves most of the work on text of short lines.
    const char* run = text.data();
    const char* line = text.data();
    while (line < end) {
        const char* const limit = line + std::min(static_cast<std::size_t>(end - line), wrap_width);
        const char* const c = find_carriage_return(line, limit);
        if (c < limit && c + 1 < end && c[1] == '\n') {
            line = c + 2;
            continue;
        }
        out.append(run, static_cast<std::size_t>(line - run));
        const auto* carriage_return =
            static_cast<const char*>(std::memchr(c, '\r', static_cast<std::size_t>(end - c)));
        const char* line_end = carriage_return == nullptr ? end : carriage_return;
        wrap_line(std::string_view(line, static_cast<std::size_t>(line_end - line)), wrap_width,
                  out);
        line = line_end;
        if (line < end) {
            ++line;
            if (line < end && *line == '\n') {
                ++line;
            }
        }
        run = line;
    }
    out.append(run, static_cast<std::size_t>(line - run));
    return out;
}

std::string Word_Wrap_Lines(std::string_view text, int width, std::string_view prefix) {
    const auto prefix_width = static_cast<long long>(character_count(prefix));
    const auto wrap_width = std::max(static_cast<long long>(width) - prefix_width, 1LL);
    std::string wrapped = wrap_text(text, static_cast<int>(wrap_width));
    if (prefix.empty()) {
        return wrapped;
    }
    std::string prefixed;
    prefixed.reserve(wrapped.size() + wrapped.size() / 8 * prefix.size());
    for_each_crlf_line(wrapped, [&](std::string_view line) {
        prefixed.append(prefix);
        append_line(prefixed, line);
    });
    return prefixed;
}

bool Word_Wrap_File(FileSystem& file_system, const std::filesystem::path& file, int width) {
    if (!file_exists(file) || File_Open_Status(file_system, file) != kFileClosed) {
        return false;
    }
    std::string bytes;
    if (!read_whole_file(file, bytes)) {
        throw AppError(cannot_open_file_message(display_path(file)));
    }
    const auto decoded = decode_file(bytes);
    const std::string wrapped = wrap_text(decoded.text, width);
    // The file keeps its encoding unless that would read back as another text.
    const auto written = encode_file_text_as(wrapped, decoded.encoding);
    if (!write_file_atomically(file, written ? *written : encode_file_text(wrapped))) {
        throw AppError(cannot_create_file_message(display_path(file)));
    }
    return true;
}

}  // namespace zd
