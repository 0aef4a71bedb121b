/*
 * Reads and changes INI files without keeping anything between calls: every function loads a fresh
 * document from the path, so no state is shared. Section and key names are converted from UTF-8 to
 * Windows-1252 before the lookup, and results are converted back on the way out. The two value
 * getters share one lookup, in which an unreadable file and a missing key look the same and lead
 * to the caller's default. Writing and deleting go through one load, change and save sequence.
 */
#include "platform/profile.h"

#include <climits>

#include "platform/cp1252.h"
#include "platform/ini_document.h"

namespace {

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsBlankName(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

// A text that would break the line structure of the file is refused instead of written.
bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    if (IsBlankName(section) || IsBlankName(key) || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value)) {
        return false;
    }
    // Relies on the blank test above: a key of blanks only would give npos as index here. Leading
    // blanks are skipped, so " ;x" is refused just like ";x".
    const char first = key[key.find_first_not_of(" \t")];
    return section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
           first != '[' && first != ';';
}

// Loads, changes and saves; a file that exists but cannot be read is never overwritten.
template <class Change>
bool Modify(const std::string& path, Change change) {
    TIniDocument doc;
    if (!doc.Load(path)) {
        return false;
    }
    // A change that returns false skips the save and still counts as success; only a failed load
    // or save gives false.
    return !change(doc) || doc.Save(path);
}

std::optional<std::string> ReadValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
    TIniDocument doc;
    if (!doc.Load(path)) {
        return std::nullopt;
    }
    auto value = doc.Value(Utf8ToCp1252(section), Utf8ToCp1252(key));
    if (!value) {
        return std::nullopt;
    }
    return Cp1252ToUtf8(*value);
}

}  // namespace

std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue,
                             std::size_t capacity) {
    const auto value = ReadValue(path, section, key);
    // The capacity cuts the default as well as a stored value.
    return Utf8Left(value ? *value : defaultValue, capacity);
}

int GetProfileInt(const std::string& path, std::string_view section, std::string_view key,
                  int defaultValue) {
    const auto value = ReadValue(path, section, key);
    if (!value) {
        return defaultValue;
    }
    std::size_t i = 0;
    while (i < value->size() && ((*value)[i] == ' ' || (*value)[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+')) {
        negative = (*value)[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i) {
        // Once n is past INT_MAX further digits are consumed but not added, so n cannot overflow
        // however long the number is. "99999999999" stops growing at 9999999999 and is then
        // clamped to INT_MAX, while "-2147483648" passes through exactly.
        if (n <= INT_MAX) {
            n = n * 10 + ((*value)[i] - '0');
        }
    }
    n = negative ? -n : n;
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(n);
}

std::vector<std::string> GetProfileKeys(const std::string& path, std::string_view section,
                                        std::string_view defaultKey, std::size_t bufferSize) {
    TIniDocument doc;
    std::vector<std::string> keys;
    if (doc.Load(path)) {
        keys = doc.Keys(Utf8ToCp1252(section));
    }
    if (keys.empty()) {
        keys.push_back(Utf8ToCp1252(defaultKey));
    }
    std::vector<std::string> fitting;
    std::size_t used = 1;  // the closing zero of the list
    for (const std::string& key : keys) {
        // Sizes are counted in Windows-1252 bytes, before the conversion to UTF-8, so an umlaut
        // counts as one. With keys "ab" and "c" used goes 1, 4, 6: a bufferSize of 5 returns "ab"
        // alone. The first key that does not fit ends the list, even if a later one is shorter.
        used += key.size() + 1;
        if (used > bufferSize) {
            break;
        }
        fitting.push_back(Cp1252ToUtf8(key));
    }
    return fitting;
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    if (!Writable(section, key, value)) {
        return false;
    }
    return Modify(path, [&](TIniDocument& doc) {
        return doc.Set(Utf8ToCp1252(section), Utf8ToCp1252(key), Utf8ToCp1252(value));
    });
}

bool DeleteProfileKey(const std::string& path, std::string_view section, std::string_view key) {
    return Modify(path, [&](TIniDocument& doc) {
        return doc.DeleteKey(Utf8ToCp1252(section), Utf8ToCp1252(key));
    });
}

bool DeleteProfileSection(const std::string& path, std::string_view section) {
    return Modify(path,
                  [&](TIniDocument& doc) { return doc.DeleteSection(Utf8ToCp1252(section)); });
}
