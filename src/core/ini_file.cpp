/*
 * Holds an INI file as blocks of raw lines: one block before the first header and one for each
 * header line. Each block indexes the first line of each key, and a section index points to the
 * first block of each name. parse decodes the bytes, splits them at any line break and feeds each
 * line to add_parsed_line, which builds blocks and indexes in one pass. Reads look up the section,
 * then the key, then unquote and cut the value. Writes edit or insert single lines and set
 * changed_, and save joins all lines with CR LF in the encoding the file arrived in.
 */
#include "core/ini_file.h"

#include <cstdint>
#include <system_error>

#include "core/app_error.h"
#include "core/ascii_case.h"
#include "core/atomic_file.h"
#include "core/file_helpers.h"
#include "core/ini_value.h"
#include "core/text_codec.h"

namespace zd {
namespace {

// Returns an empty view for a line that is all blanks; only spaces and tabs count as blanks.
std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Callers pass trimmed content, so a comment is any line whose first non-blank character is ";".
bool is_blank_or_comment(std::string_view content) {
    return content.empty() || content.front() == ';';
}

// Calls `take` with each line of `text`; CR LF, a lone CR and a lone LF each end a line.
template <typename Take>
void for_each_line_at_any_break(std::string_view text, Take take) {
    std::size_t start = 0;
    std::size_t end = 0;
    while (start < text.size()) {
        // A plain loop: find_first_of calls memchr on the set for every character.
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        // A break at the very end yields no empty last line: "a\r\n" gives only "a", and an empty
        // text gives no lines at all.
        take(text.substr(start, end - start));
        if (end == text.size()) {
            return;
        }
        // A CR followed by LF counts as one break; a CR at the end of the text is a lone CR.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
        end = start;
    }
}

}  // namespace

// Each byte is lower-cased before it is mixed in, so names that differ only in ASCII case hash
// alike, as CaseInsensitiveEqual requires.
std::size_t IniFile::CaseInsensitiveHash::operator()(std::string_view name) const {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(ascii_lower(c));
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

bool IniFile::CaseInsensitiveEqual::operator()(std::string_view left,
                                               std::string_view right) const {
    return equal_ignoring_ascii_case(left, right);
}

// A failed read still gives an empty file. Only a missing file stays writable; any other status
// marks it unreadable so save() will not replace it.
IniFile IniFile::open(const std::filesystem::path& path) {
    std::string bytes;
    if (read_whole_file(path, bytes)) {
        return parse(path, bytes);
    }
    auto file = parse(path, {});
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    file.unreadable_ = status.type() != std::filesystem::file_type::not_found;
    return file;
}

IniFile IniFile::parse(std::filesystem::path path, std::string_view bytes) {
    IniFile file(std::move(path));
    // The headerless block comes first, so blocks_.back() is valid for lines before any header. It
    // is never entered in sections_, so reads never find its keys.
    file.blocks_.emplace_back();
    const auto decoded = decode_file(bytes);
    file.arrived_as_ = decoded.encoding;
    for_each_line_at_any_break(decoded.text,
                               [&file](std::string_view line) { file.add_parsed_line(line); });
    return file;
}

void IniFile::add_parsed_line(std::string_view line) {
    const auto content = trim_blanks(line);
    if (!content.empty() && content.front() == '[') {
        const auto close = content.find(']');
        // A "[" without "]" is no header; the line is read like any other.
        if (close != std::string_view::npos) {
            auto& block = blocks_.emplace_back();
            block.lines.emplace_back(line);
            block.insert_at = 1;
            // The name is the untrimmed text between "[" and the first "]", and anything after "]"
            // is ignored. try_emplace keeps the first block of a repeated name; later blocks keep
            // their lines and are written back, but are never read.
            sections_.try_emplace(std::string(content.substr(1, close - 1)), blocks_.size() - 1);
            return;
        }
    }
    auto& block = blocks_.back();
    block.lines.emplace_back(line);
    // Blank and comment lines are kept but leave insert_at where it was, so a key added later goes
    // before any trailing blanks and comments.
    if (is_blank_or_comment(content)) {
        return;
    }
    // Any other line, even one without "=", moves the place for a new key past it.
    block.insert_at = block.lines.size();
    const auto equals = content.find('=');
    if (equals != std::string_view::npos) {
        // The key is the trimmed text before the first "="; an earlier line with the same name
        // keeps the index.
        block.key_lines.try_emplace(std::string(trim_blanks(content.substr(0, equals))),
                                    block.lines.size() - 1);
    }
}

const IniFile::Block* IniFile::find_block(std::string_view section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &blocks_[found->second];
}

IniFile::Block& IniFile::block_for_writing(std::string_view section) {
    if (const auto found = sections_.find(section); found != sections_.end()) {
        return blocks_[found->second];
    }
    // Before a new section, a blank line is added to the previous block unless its last line is
    // already blank or the block has no lines.
    auto& last_lines = blocks_.back().lines;
    if (!last_lines.empty() && !trim_blanks(last_lines.back()).empty()) {
        last_lines.emplace_back();
    }
    auto& block = blocks_.emplace_back();
    block.lines.push_back("[" + std::string(section) + "]");
    block.insert_at = 1;
    sections_.try_emplace(std::string(section), blocks_.size() - 1);
    return block;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const auto* block = find_block(section);
    if (block == nullptr) {
        return std::nullopt;
    }
    const auto found = block->key_lines.find(key);
    if (found == block->key_lines.end()) {
        return std::nullopt;
    }
    // This line always holds "=": key_lines indexes only lines that had one, and rewrites keep it.
    const std::string_view line = block->lines[found->second];
    const auto value = ini_value_as_read(line.substr(line.find('=') + 1));
    // A 3000-character value reads back as its first 2047 characters.
    return std::string(first_characters(value, kMaxValueCharacters));
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    auto value = find(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::int32_t IniFile::read_integer(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
    const auto value = find(section, key);
    if (!value) {
        return fallback;
    }
    // A present value that is not a number, such as "abc" or "99999999999", also gives the
    // fallback.
    return parse_ini_integer(*value).value_or(fallback);
}

bool IniFile::read_bool(std::string_view section, std::string_view key, bool fallback) const {
    // The fallback goes in as 1 or 0, so a missing key returns it unchanged, while any non-zero
    // number such as "-1" reads true.
    return read_integer(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    const auto text = ini_value_for_writing(value);
    auto& block = block_for_writing(section);
    if (const auto found = block.key_lines.find(key); found != block.key_lines.end()) {
        // Rewritten in place, keeping the key as the file spells it.
        auto& line = block.lines[found->second];
        // Everything up to and including "=" is kept, spaces and the key's spelling included; only
        // the text after it is replaced.
        auto rewritten = line.substr(0, line.find('=') + 1) + text;
        // Setting changed_ only on a real difference means writing back an equal value leaves
        // save() doing nothing.
        if (rewritten != line) {
            line = std::move(rewritten);
            changed_ = true;
        }
        return;
    }
    const auto at = block.insert_at;
    // Every key line lies before insert_at, so this insertion moves only blank and comment lines
    // and the block's key_lines indices stay valid.
    block.lines.insert(block.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       std::string(key) + "=" + text);
    block.key_lines.try_emplace(std::string(key), at);
    ++block.insert_at;
    changed_ = true;
}

void IniFile::write_integer(std::string_view section, std::string_view key, std::int32_t value) {
    write_string(section, key, std::to_string(value));
}

void IniFile::write_bool(std::string_view section, std::string_view key, bool value) {
    write_string(section, key, value ? "1" : "0");
}

void IniFile::remove_key(std::string_view section, std::string_view key) {
    const auto found = sections_.find(section);
    if (found == sections_.end()) {
        return;
    }
    Block& block = blocks_[found->second];
    // For an absent key nothing changes and changed_ stays false.
    if (!block.key_lines.contains(key)) {
        return;
    }
    // Every line of the key goes: a later duplicate would otherwise take the first one's place.
    const auto holds_key = [key](const std::string& line) {
        const auto content = trim_blanks(line);
        const auto equals = content.find('=');
        return !is_blank_or_comment(content) && equals != std::string_view::npos &&
               equal_ignoring_ascii_case(trim_blanks(content.substr(0, equals)), key);
    };
    // A line goes when its trimmed name matches in any ASCII case; blank and comment lines are
    // kept.
    std::erase_if(block.lines, holds_key);
    // Erasing shifted the line indices, so the block is indexed again from scratch.
    index_section_block(block);
    changed_ = true;
}

void IniFile::index_section_block(Block& block) {
    block.key_lines.clear();
    block.insert_at = 1;
    for (std::size_t at = 1; at < block.lines.size(); ++at) {
        const auto content = trim_blanks(block.lines[at]);
        if (is_blank_or_comment(content)) {
            continue;
        }
        block.insert_at = at + 1;
        const auto equals = content.find('=');
        if (equals != std::string_view::npos) {
            block.key_lines.try_emplace(std::string(trim_blanks(content.substr(0, equals))), at);
        }
    }
}

// Two extra bytes per line cover CR LF, so the text is built with one allocation; the last line
// ends in CR LF too.
std::string IniFile::serialise() const {
    std::size_t size = 0;
    for (const auto& block : blocks_) {
        for (const auto& line : block.lines) {
            size += line.size() + 2;
        }
    }
    std::string text;
    text.reserve(size);
    for (const auto& block : blocks_) {
        for (const auto& line : block.lines) {
            text += line;
            text += "\r\n";
        }
    }
    return encode_settings_text(text, arrived_as_);
}

void IniFile::save() {
    // An unchanged file is never touched on disk, not even one that could not be read.
    if (!changed_) {
        return;
    }
    if (unreadable_ || !write_file_atomically(path_, serialise())) {
        throw AppError(unable_to_write_message(display_path(path_)));
    }
    // Cleared only after a successful write: after a throw the changes stay pending and a later
    // save() tries again.
    changed_ = false;
}

}  // namespace zd
