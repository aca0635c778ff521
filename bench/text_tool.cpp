// Runs one Text menu transform from standard input to standard output, so that it can be
// timed against the system's own tools on the same input. The text goes in and out as the
// clipboard adapter hands it over on Linux: whole, UTF-8, through the same core line-break
// conversions (any break to CR LF on the way in, CR LF to LF on the way out).

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/letter_case.h"
#include "core/line_breaks.h"
#include "core/line_sort.h"
#include "core/word_wrap.h"

namespace {

using Transform = std::function<std::string(std::string)>;

const std::map<std::string_view, Transform>& transforms() {
    static const std::map<std::string_view, Transform> table = {
        {"--sort", [](std::string text) { return zd::Sort_Lines(std::move(text), true, false); }},
        {"--wrap", [](std::string text) { return zd::Word_Wrap_Lines(text, 70, ""); }},
        {"--wrap-prefix", [](std::string text) { return zd::Word_Wrap_Lines(text, 71, ">"); }},
        {"--upper", [](std::string text) { return zd::Upper_Case_Lines(std::move(text)); }},
        {"--lower", [](std::string text) { return zd::Lower_Case_Lines(std::move(text)); }},
        {"--title", [](std::string text) { return zd::Title_Case_Lines(std::move(text)); }},
    };
    return table;
}

std::optional<std::string> read_clipboard_text(std::FILE* in) {
    constexpr std::size_t kChunk = 1 << 16;
    std::string bytes;
    // The size of a file is known beforehand; a pipe's text grows chunk by chunk.
    if (std::fseek(in, 0, SEEK_END) == 0) {
        const long size = std::ftell(in);
        if (size > 0) {
            bytes.reserve(static_cast<std::size_t>(size));
        }
        if (std::fseek(in, 0, SEEK_SET) != 0) {
            return std::nullopt;
        }
    }
    std::size_t got = 0;
    do {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        got = std::fread(bytes.data() + had, 1, kChunk, in);
        bytes.resize(had + got);
    } while (got == kChunk);
    if (std::ferror(in) != 0) {
        return std::nullopt;
    }
    std::string text(zd::converted_size(bytes, zd::LineBreakStyle::CrLf), '\0');
    zd::convert_line_breaks_into(bytes, zd::LineBreakStyle::CrLf, text.data());
    return text;
}

bool write_clipboard_text(std::string_view text, std::FILE* out) {
    std::string bytes(zd::converted_size(text, zd::LineBreakStyle::Lf), '\0');
    zd::convert_line_breaks_into(text, zd::LineBreakStyle::Lf, bytes.data());
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
}

int usage() {
    std::fputs(
        "usage: text_tool --sort|--wrap|--wrap-prefix|--upper|--lower|--title [--peak-rss]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return usage();
    }
    const auto transform = transforms().find(argv[1]);
    const bool report_peak = argc == 3 && std::string_view(argv[2]) == "--peak-rss";
    if (transform == transforms().end() || (argc == 3 && !report_peak)) {
        return usage();
    }

    std::optional<std::string> text = read_clipboard_text(stdin);
    if (!text) {
        std::perror("text_tool: reading standard input");
        return 1;
    }
    const std::string result = transform->second(std::move(*text));
    if (!write_clipboard_text(result, stdout)) {
        std::perror("text_tool: writing standard output");
        return 1;
    }
    if (report_peak) {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "peak_rss_kb %ld\n", usage.ru_maxrss);
    }
    return 0;
}
