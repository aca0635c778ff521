/*
 * Builds the mailto address of the About box and hands addresses to the launcher; the subject is
 * escaped byte by byte through percent_escaped.
 */
#include "core/about_links.h"

namespace zd {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool is_kept_in_query(char character) {
    const bool letter =
        (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
    const bool digit = character >= '0' && character <= '9';
    // Letters, digits and "-._~:" stay as they are; every other byte, including each byte of a
    // multibyte character, is escaped.
    return letter || digit || std::string_view("-._~:").find(character) != std::string_view::npos;
}

std::string percent_escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        if (is_kept_in_query(character)) {
            escaped.push_back(character);
            continue;
        }
        // Taken as unsigned, so a byte of 0x80 or above splits into two hex digits instead of a
        // negative index; a space (0x20) becomes "%20".
        const auto byte = static_cast<unsigned char>(character);
        escaped.push_back('%');
        escaped.push_back(kHexDigits[byte >> 4U]);
        escaped.push_back(kHexDigits[byte & 0x0FU]);
    }
    return escaped;
}

}  // namespace

void Shell_Open(Launcher& launcher, std::string_view target) {
    if (target.empty()) {
        return;
    }
    launcher.open_url(target);
}

std::string email_target(std::string_view address, std::string_view executable_file_name) {
    std::string subject = "Shareware: ";
    subject.append(executable_file_name);
    std::string target = "mailto:";
    // Only the subject is escaped; the address goes in as given. A file name "zd.exe" gives the
    // subject "Shareware:%20zd.exe".
    target.append(address).append("?subject=").append(percent_escaped(subject));
    return target;
}

}  // namespace zd
