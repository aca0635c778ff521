/*
 * Holds the About box's maker texts, scrambled at compile time, and unscrambles them on request;
 * about_texts gathers them all into one AboutTexts.
 */
#include "core/about_texts.h"

namespace zd {
namespace {

// Each literal passes through the consteval constructor, which deduces N from the literal and
// leaves out its terminating NUL.
constexpr ScrambledText kAuthor = "Written by Quorl";
constexpr ScrambledText kDevelopedUsing = "Developed using C++20 and Qt 6 Widgets";
constexpr ScrambledText kCopyright = "Copyright \xC2\xA9 2007 Quorl Software. All rights reserved.";
constexpr ScrambledText kCommentsCaption = "Comments and suggestions :";
constexpr ScrambledText kWebPageCaption = "Updates and other programs :";
constexpr ScrambledText kEmailAddress = "quorl@example.org";
constexpr ScrambledText kWebAddress = "https://zd.example.org";
constexpr ScrambledText kDonationAddress = "https://donate.example.com/quorl";

}  // namespace

std::string unscramble(std::string_view stored) {
    std::string plain(stored);
    for (std::size_t position = 0; position < plain.size(); ++position) {
        // Uses the same position that scrambling used, so each rotation is undone exactly; bytes
        // outside the printable range pass through unchanged.
        plain[position] = unscramble_character(plain[position], position);
    }
    return plain;
}

AboutTexts about_texts() {
    // Aggregate initialization fills the fields in declaration order, so this list must keep the
    // order of AboutTexts.
    return {kAuthor.plain(),          kDevelopedUsing.plain(), kCopyright.plain(),
            kCommentsCaption.plain(), kWebPageCaption.plain(), kEmailAddress.plain(),
            kWebAddress.plain(),      kDonationAddress.plain()};
}

std::string author_and_date(std::string_view author) {
    std::string line(author);
    line.append(", ").append(kReleaseDate);
    return line;
}

}  // namespace zd
