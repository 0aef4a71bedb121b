/*
 * Holds a profile file as a list of text and line-end pairs, which Load fills, lookups and edits
 * scan, and Save joins again. There is no index: FindSection and FindKey classify the lines afresh
 * with HeaderName and KeyLine on each call, so an edit leaves no stale lookup data behind. The
 * ranges and line numbers they return are positions in lines_ and hold only until the next insert
 * or erase. Where a section name or key occurs twice, they find the first. Edits stay in memory
 * until Save is called.
 */
#include "platform/ini_document.h"

#include <cerrno>
#include <cstdio>

#include "platform/replacing_file.h"

namespace {

// A carriage return is not blank, so Load has to split it off or it would end up in values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Lower-case partner of a Windows-1252 byte; ß, × and ÷ have none.
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 0x20);
    }
    // These capitals lie 0x20 below their small letters: Ä 0xC4 gives ä 0xE4. 0xD7 is ×, which
    // would otherwise turn into ÷.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return static_cast<unsigned char>(c + 0x10);
        case 0x9F:  // Ÿ
            return 0xFF;
        default:
            return c;
    }
}

// Folding maps one byte to one byte, so names of different length can't match.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The name of a section header line, or nothing for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // Without a ']' find gives npos and the rest of the line is the name; text behind the ']' is
    // dropped. "[]" yields an empty name, which still counts as a header.
    return Trim(line.substr(0, line.find(']')));
}

struct TKeyLine {
    std::string_view key;
    std::string_view value;
};

// Comments, blank lines and lines without '=' are not keys.
std::optional<TKeyLine> KeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') {
        return std::nullopt;
    }
    // The first '=' splits, so "a=b=c" has the key a and the value b=c.
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = Trim(trimmed.substr(0, eq));
    if (key.empty()) {
        return std::nullopt;
    }
    return TKeyLine{key, Trim(trimmed.substr(eq + 1))};
}

}  // namespace

bool TIniDocument::Load(const std::string& path) {
    lines_.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return errno == ENOENT;
    }
    std::string data;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        data.append(chunk, n);
    }
    // fread returns 0 at the end and on an error alike; ferror tells them apart, and it must be
    // asked before fclose.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        return false;
    }
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t nl = data.find('\n', start);
        if (nl == std::string::npos) {
            lines_.push_back({data.substr(start), ""});
            break;
        }
        // The test nl > start keeps the look back inside the line; a newline at position 0 would
        // otherwise index before the data.
        const bool crlf = nl > start && data[nl - 1] == '\r';
        const std::size_t end = crlf ? nl - 1 : nl;
        lines_.push_back({data.substr(start, end - start), crlf ? "\r\n" : "\n"});
        start = nl + 1;
    }
    return true;
}

bool TIniDocument::Save(const std::string& path) const {
    std::string data;
    for (const TLine& line : lines_) {
        data += line.text;
        data += line.eol;
    }
    TReplacingFile file(path);
    if (!file.Created()) {
        return false;
    }
    std::FILE* f = std::fopen(file.TempPath().c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose flushes and can fail too. It stands before ok so that it runs even after a short
    // write; Commit follows only when both succeeded.
    ok = std::fclose(f) == 0 && ok;
    return ok && file.Commit();
}

std::optional<TIniDocument::TRange> TIniDocument::FindSection(std::string_view section) const {
    section = Trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = HeaderName(lines_[i].text);
        if (!name || !SameName(*name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && !HeaderName(lines_[end].text)) {
            ++end;
        }
        return TRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniDocument::FindKey(const TRange& range, std::string_view key) const {
    key = Trim(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto line = KeyLine(lines_[i].text);
        if (line && SameName(line->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string TIniDocument::Eol() const {
    for (const TLine& line : lines_) {
        if (!line.eol.empty()) {
            return line.eol;
        }
    }
    return "\r\n";
}

// at may be lines_.size() to append. A last line without a line end gets one first, or the new
// text would run on in the same line.
void TIniDocument::InsertLine(std::size_t at, std::string text) {
    const std::string eol = Eol();
    if (at > 0 && lines_[at - 1].eol.empty()) {
        lines_[at - 1].eol = eol;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), eol});
}

bool TIniDocument::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

std::optional<std::string> TIniDocument::Value(std::string_view section,
                                               std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) {
        return std::nullopt;
    }
    const auto at = FindKey(*range, key);
    if (!at) {
        return std::nullopt;
    }
    std::string_view value = KeyLine(lines_[*at].text)->value;
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::vector<std::string> TIniDocument::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const auto range = FindSection(section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            if (const auto line = KeyLine(lines_[i].text)) {
                keys.emplace_back(line->key);
            }
        }
    }
    return keys;
}

bool TIniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(Trim(key)) + "=" + std::string(value);
    const auto range = FindSection(section);
    if (!range) {
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
            InsertLine(lines_.size(), "");
        }
        InsertLine(lines_.size(), "[" + std::string(Trim(section)) + "]");
        InsertLine(lines_.size(), std::move(text));
        return true;
    }
    if (const auto at = FindKey(*range, key)) {
        // Whole lines are compared: setting 1 over "Key = 1" rewrites it as "Key=1" and counts as
        // a change.
        if (lines_[*at].text == text) {
            return false;
        }
        lines_[*at].text = std::move(text);
        return true;
    }
    // A new key goes behind the last key line, ahead of trailing blanks and comments: header 4,
    // keys 5 and 6, blank 7 inserts at 7. Without keys it goes right under the header.
    std::size_t after = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (KeyLine(lines_[i].text)) {
            after = i;
        }
    }
    InsertLine(after + 1, std::move(text));
    return true;
}

bool TIniDocument::DeleteKey(std::string_view section, std::string_view key) {
    const auto range = FindSection(section);
    const auto at = range ? FindKey(*range, key) : std::nullopt;
    if (!at) {
        return false;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
}

bool TIniDocument::DeleteSection(std::string_view section) {
    const auto range = FindSection(section);
    if (!range) {
        return false;
    }
    // Comments and blank lines up to the next header go too.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}
