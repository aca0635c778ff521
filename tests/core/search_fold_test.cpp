#include "core/search_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zd {
namespace {

struct FoldCase {
    std::string_view text;
    std::string_view folded;
};

TEST(SearchFold, FoldsCaseAndLatinAccentsAndKeepsEverythingElse) {
    const FoldCase cases[] = {
        {"Hello WORLD 42", "hello world 42"},
        {"\xC3\x89t\xC3\xA9 \xC3\x80 la Cr\xC3\xA8me", "ete a la creme"},  // Été À la Crème
        {"Stra\xC3\x9F"
         "e",
         "strasse"},                                                 // Straße
        {"\xC3\x86sop \xC5\x92uvre", "aesop oeuvre"},                // Æsop Œuvre
        {"\xC3\x98re \xC3\xB8l", "ore ol"},                          // Øre øl
        {"\xC3\x9Eorn \xC3\xBE", "thorn th"},                        // Þorn þ
        {"\xC5\xA0koda \xC5\xBD\xC3\xBDr \xC5\xB8", "skoda zyr y"},  // Škoda Žýr Ÿ
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xC4\xB2",
         "lodz ij"},                                       // Łódź Ĳ
        {"\xC4\x9E\xC4\xB1 \xC5\x91 \xC5\xBF", "gi o s"},  // Ğı ő ſ
        {"e\xCC\x81t\xC3\xA9", "ete"},                     // a combining accent after e, and é
        {"a\xC2\xA0"
         "b",
         "a b"},  // no-break space
        {"2\xC3\x97"
         "3\xC3\xB7",
         "2\xC3\x97"
         "3\xC3\xB7"},  // × and ÷ are no letters
        {"\xD0\x9C\xD0\xB8\xD1\x80 \xE2\x82\xAC \xE6\x97\xA5",
         "\xD0\x9C\xD0\xB8\xD1\x80 \xE2\x82\xAC \xE6\x97\xA5"},
        {"caf\xE9", "caf\xE9"},  // a byte that is not UTF-8 stays
        {"", ""},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(fold_for_search(text), folded) << text;
    }
}

TEST(SearchFold, QueryWordsAreFoldedSplitAtSpacesAndKeptOnce) {
    EXPECT_EQ(search_words("  Cr\xC3\xA8me\tBR\xC3\xBBL\xC3\xA9"
                           "e crème  "),
              (std::vector<std::string>{"creme", "brulee"}));
    EXPECT_EQ(search_words("a.b-c d"), (std::vector<std::string>{"a.b-c", "d"}));
    EXPECT_TRUE(search_words(" \r\n\t").empty());
}

}  // namespace
}  // namespace zd
