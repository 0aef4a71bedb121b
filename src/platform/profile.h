#pragma once
// Profile (INI) files with the semantics of the old profile functions: sections and keys match
// without regard to case, a written key replaces its line in place, a new key is appended at
// the end of its section and a new section at the end of the file. Files hold Windows-1252;
// names and values here are UTF-8. Every call reads the file anew, so changes made by another
// program are seen.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The value of key in section, or defaultValue when the file, section or key is missing.
// Surrounding blanks of the value are removed; at most capacity characters are returned.
std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue,
                             std::size_t capacity = 255);

// The leading decimal number of the value (after blanks, an optional sign), 0 when the value
// does not start with one, defaultValue when the key is missing.
int GetProfileInt(const std::string& path, std::string_view section, std::string_view key,
                  int defaultValue);

// The keys of a section in file order. A missing or empty section yields the single key
// defaultKey. Keys that do not fit into a buffer of bufferSize bytes (each key plus its
// terminating zero, one more zero at the end) are left out, as the old call left them out.
std::vector<std::string> GetProfileKeys(const std::string& path, std::string_view section,
                                        std::string_view defaultKey, std::size_t bufferSize = 4096);

// Writes key=value, creating the file and the section when needed. False when the file cannot
// be written; the file is then left as it was.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Removes one key, or a whole section with all its keys.
bool DeleteProfileKey(const std::string& path, std::string_view section, std::string_view key);
bool DeleteProfileSection(const std::string& path, std::string_view section);
