#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/application_title.h"
#include "core/joined_text.h"

namespace zd {

// The About box's own texts are kept out of plain sight in the executable, so a casual look
// at its bytes neither finds nor edits them: every printable ASCII character is rotated
// within the printable range by an amount that grows with its position; every other byte
// (control characters, the bytes of UTF-8 sequences) is kept as it is.
namespace scrambling {

inline constexpr int kFirstPrintable = 0x20;
inline constexpr int kPrintableCount = 0x7F - kFirstPrintable;

constexpr int rotation_at(std::size_t position) {
    return static_cast<int>((position * 7 + 13) % kPrintableCount);
}

constexpr bool is_printable(char character) {
    const int code = static_cast<unsigned char>(character);
    return code >= kFirstPrintable && code < kFirstPrintable + kPrintableCount;
}

constexpr char rotate(char character, int steps) {
    const int code = static_cast<unsigned char>(character) - kFirstPrintable;
    return static_cast<char>((code + steps + kPrintableCount) % kPrintableCount + kFirstPrintable);
}

}  // namespace scrambling

constexpr char scramble_character(char plain, std::size_t position) {
    return scrambling::is_printable(plain)
               ? scrambling::rotate(plain, scrambling::rotation_at(position))
               : plain;
}

constexpr char unscramble_character(char stored, std::size_t position) {
    return scrambling::is_printable(stored)
               ? scrambling::rotate(stored, -scrambling::rotation_at(position))
               : stored;
}

// The plain text of a stored (scrambled) text.
std::string unscramble(std::string_view stored);

// A text written plainly in the source and scrambled by the compiler, so only the scrambled
// bytes reach the executable.
template <std::size_t N>
class ScrambledText {
  public:
    consteval ScrambledText(const char (&plain)[N]) {  // NOLINT(google-explicit-constructor)
        for (std::size_t position = 0; position + 1 < N; ++position) {
            stored_[position] = scramble_character(plain[position], position);
        }
    }

    std::string_view stored() const { return {stored_.data(), stored_.size()}; }
    std::string plain() const { return unscramble(stored()); }

  private:
    std::array<char, N - 1> stored_{};
};

// The texts of the About box that describe its maker, unscrambled.
struct AboutTexts {
    std::string author;
    std::string developed_using;
    std::string copyright;
    std::string comments_caption;
    std::string web_page_caption;
    std::string email_address;
    std::string web_address;
    std::string donation_address;
};

AboutTexts about_texts();

inline constexpr std::string_view kProductName = kApplicationTitle;
inline constexpr std::string_view kAboutBoxCaptionLead = "About ";
inline constexpr std::string_view kAboutBoxCaptionTail = " ...";
inline constexpr std::string_view kAboutBoxCaption =
    JoinedText<kAboutBoxCaptionLead, kApplicationTitle, kAboutBoxCaptionTail>::kText;
inline constexpr std::string_view kReleaseDate = "September 2007";

// The author line: the author, then ", ", then the release date.
std::string author_and_date(std::string_view author);

inline constexpr std::array<std::string_view, 4> kQuotations = {
    "I hope this program makes your work a little simpler, your play a little better, or your "
    "day a bit easier.",
    "If you have any comments, suggestions, improvements, or feedback, please email me.",
    "Useful software needn't take up Gigabytes of disk space, and my catalog of software proves "
    "this.",
    "If this little palette saves you a few keystrokes every day, a small donation through the "
    "donation page keeps Quorl writing more of them.",
};

inline constexpr std::string_view kDonationAppeal =
    "Does Zadudeded save you time?  Click here to support its author with a small donation.";

inline constexpr std::string_view kOriginBadgeCaption = "Handcrafted by\nQuorl Software";

inline constexpr std::string_view kEmailHint = "Click to send an E-Mail to Quorl.";
inline constexpr std::string_view kWebHint = "Click to visit Quorl's WEB Page.";
inline constexpr std::string_view kOriginBadgeHint = "Hey, don't poke me there !!";
inline constexpr std::string_view kFreeResourcesCaption = "Free System Resources :";

}  // namespace zd
