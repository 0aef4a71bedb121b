/*
 * Turns the embedded source text into a map from number to text and answers lookups from it. Parse
 * splits the source into lines, ParseNumber and Unescape check the two halves of each, and a
 * single bad line leaves the table empty and marked invalid. The loading functions go through
 * ProgramStrings, so they see a missing number as an empty string and not as an error.
 */
#include "platform/strings.h"

#include <optional>

#include "platform/cp1252.h"
#include "platform/messagebox.h"

extern const char kStringTableSource[];

namespace {

// Undoes \n, \t and \\; any other escape, or a backslash at the end, is malformed.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The increment steps onto the escaped character, so it is consumed here and the second of
        // two backslashes cannot start another escape.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Takes one to six decimal digits and nothing else, neither sign nor blank. The limit keeps the
// result at 999999 or below, so the multiplication cannot overflow an int.
std::optional<int> ParseNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
    }
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

TStringTable TStringTable::Parse(std::string_view source) {
    TStringTable table;
    while (!source.empty()) {
        std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // A last line without a newline gives npos: the line is then the whole rest, and the
        // emptied source ends the loop.
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A line of blanks counts as empty, so an editor's stray indentation cannot void the table.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') {
            continue;
        }
        std::size_t tab = line.find('\t');
        std::optional<int> number =
            tab == std::string_view::npos ? std::nullopt : ParseNumber(line.substr(0, tab));
        std::optional<std::string> text =
            number ? Unescape(line.substr(tab + 1)) : std::optional<std::string>();
        // emplace refuses a number that is already present, which makes a duplicate fail like a
        // malformed line. A text exists only when the number was parsed, so *number is valid here.
        if (!text || !table.texts_.emplace(*number, std::move(*text)).second) {
            // Half a table would show wrong texts without notice; keep none.
            table.texts_.clear();
            table.valid_ = false;
            return table;
        }
    }
    return table;
}

const std::string* TStringTable::Find(int number) const {
    auto it = texts_.find(number);
    return it == texts_.end() ? nullptr : &it->second;
}

const TStringTable& ProgramStrings() {
    static const TStringTable table = TStringTable::Parse(kStringTableSource);
    return table;
}

std::string LoadText(int number) {
    const std::string* text = ProgramStrings().Find(number);
    return text ? *text : std::string();
}

std::string LoadText(int number, std::size_t capacity) {
    return Utf8Left(LoadText(number), capacity);
}

// A text that is too long is refused whole, where LoadText with a capacity would cut it.
bool LoadMessageInto(int number, std::string& target, std::size_t capacity) {
    std::string text = LoadText(number);
    if (text.empty() || Utf8Length(text) > capacity) {
        return false;
    }
    target = std::move(text);
    return true;
}

int MessageByNumber(TMessageBox& box, int text, int caption, unsigned type) {
    constexpr std::size_t kMaxLength = 255;
    return box.Show(LoadText(text, kMaxLength), LoadText(caption, kMaxLength), type);
}
