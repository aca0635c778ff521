/*
 * Writes and reads the desktop entries that stand for autostart registry values. Writing escapes
 * the program path in two layers: first quoted as one Exec argument, then escaped as a string
 * value. Reading undoes them in reverse order. It finds Exec in the [Desktop Entry] group, undoes
 * the string escapes while keeping unknown backslash pairs for the quoting, then takes the command
 * line's first argument. The switched-off check reads its two keys from the same group.
 */
#include "platform/posix/desktop_entry.h"

#include <vector>

namespace zd {
namespace {

constexpr std::string_view kGroupHeader = "[Desktop Entry]";

// The escapes of a string value: backslash, line breaks and tabs; a leading space too.
std::string escape_string_value(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == ' ' && i == 0) {
            escaped += "\\s";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string unescape_string_value(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        switch (text[i + 1]) {
            case 's':
                plain += ' ';
                break;
            case 'n':
                plain += '\n';
                break;
            case 'r':
                plain += '\r';
                break;
            case 't':
                plain += '\t';
                break;
            case '\\':
                plain += '\\';
                break;
            default:
                // Not a string escape: it belongs to the Exec quoting, which comes next.
                plain += '\\';
                plain += text[i + 1];
                break;
        }
        // Steps over the character the switch has just consumed.
        ++i;
    }
    return plain;
}

// One quoted Exec argument; "%" doubled because a single one would start a field code.
std::string quote_exec_argument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        // Inside double quotes these four characters take a backslash, so a path /x/$y becomes
        // "/x/\$y".
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        } else if (c == '%') {
            quoted += '%';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::string undouble_percents(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        // Collapses each %% pair back to one %; a single % passes unchanged.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
        }
    }
    return plain;
}

// The first argument of an Exec command line; nothing for an empty line or an open quote.
std::optional<std::string> first_exec_argument(std::string_view command) {
    // Leading spaces and tabs are skipped, so "  /usr/bin/x --a" gives /usr/bin/x.
    std::size_t i = command.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return std::nullopt;
    }
    std::string argument;
    // An unquoted argument runs to the next space or tab, or to the end of the line.
    if (command[i] != '"') {
        const std::size_t end = command.find_first_of(" \t", i);
        return undouble_percents(command.substr(i, end == std::string_view::npos ? end : end - i));
    }
    for (++i; i < command.size(); ++i) {
        if (command[i] == '"') {
            return undouble_percents(argument);
        }
        // Inside quotes a backslash takes the next character literally; a backslash in the last
        // position is kept itself.
        if (command[i] == '\\' && i + 1 < command.size()) {
            ++i;
        }
        argument += command[i];
    }
    // Reached only when the closing quote never comes.
    return std::nullopt;
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    // A trailing \r is dropped from each line, and a final newline adds no empty line, since the
    // loop ends on empty text.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot fail here, as a non-blank character was already found.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of the first `key` line of the entry's own group, spaces around it removed.
std::optional<std::string_view> first_entry_value(std::string_view text, std::string_view key) {
    bool in_entry_group = false;
    for (const std::string_view line : lines_of(text)) {
        const std::string_view content = trimmed(line);
        if (content.empty() || content.starts_with('#')) {
            continue;
        }
        if (content.starts_with('[')) {
            // Each group header decides whether the following lines belong to [Desktop Entry];
            // keys in other groups are ignored.
            in_entry_group = content == kGroupHeader;
            continue;
        }
        // The first '=' of the line splits key from value, with spaces around the key ignored; the
        // first matching line wins, so a later duplicate has no effect.
        const std::size_t equals = line.find('=');
        if (in_entry_group && equals != std::string_view::npos &&
            trimmed(line.substr(0, equals)) == key) {
            return trimmed(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string desktop_entry_text(std::string_view name, std::string_view program) {
    std::string text(kGroupHeader);
    text += "\nType=Application\nName=" + escape_string_value(name) +
            "\nExec=" + escape_string_value(quote_exec_argument(program)) + "\n";
    return text;
}

std::optional<std::string> desktop_entry_program(std::string_view text) {
    const auto exec = first_entry_value(text, "Exec");
    if (!exec) {
        return std::nullopt;
    }
    // String escapes are undone before the Exec parse, the reverse of the order desktop_entry_text
    // applies them.
    return first_exec_argument(unescape_string_value(*exec));
}

bool desktop_entry_switched_off(std::string_view text) {
    // A missing key compares unequal to either string, so an entry with neither key counts as
    // switched on.
    return first_entry_value(text, "Hidden") == "true" ||
           first_entry_value(text, "X-GNOME-Autostart-enabled") == "false";
}

}  // namespace zd
