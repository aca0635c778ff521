// Runs one Text menu transform from standard input to standard output, so that it can be
// timed against the system's own tools on the same input. Line breaks are converted at the
// edges as the clipboard adapter converts them on Linux: any break to CR LF on the way in,
// CR LF to LF on the way out.

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "clipboard_line_breaks.h"
#include "core/letter_case.h"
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

    std::string text;
    if (!zd::bench::read_with_crlf_breaks(stdin, text)) {
        std::perror("text_tool: reading standard input");
        return 1;
    }
    const std::string result = transform->second(std::move(text));
    if (!zd::bench::write_with_lf_breaks(result, stdout)) {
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
