#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// Breaks every line of `text` so that none is longer than `width` characters (a width below
// one counts as one). Lines end at a CR, and an LF right after it belongs to that break; a
// lone LF is a character of its line. A line shorter than `width` stays whole; a longer one,
// or one of exactly `width`, is broken after the last space among its first `width`
// characters, which stays at the end of the line, or cut hard after `width` characters when
// there is none there. Only the space breaks; runs of spaces stay, empty lines stay, and
// every line of the result, the last included, ends with CR LF. A character is never split.
std::string wrap_text(std::string_view text, int width);

// The text wrapped at `width` less the characters of `prefix`, then `prefix` put before
// every line, empty lines included.
std::string Word_Wrap_Lines(std::string_view text, int width, std::string_view prefix);

// Rewrites a text file wrapped at `width` characters, in its own encoding, atomically.
// Returns false and changes nothing when the file is missing or another program holds it.
// Throws AppError when the file cannot be read or written.
bool Word_Wrap_File(FileSystem& file_system, const std::filesystem::path& file, int width);

}  // namespace zd
