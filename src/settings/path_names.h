#pragma once
// Path helpers for the start-up files and the paths stored in the settings file.

#include <string>
#include <string_view>

// A backslash typed or stored in a path counts as '/'.
std::string SlashPath(std::string_view path);

// The extension of a path: from the last point of its last component to the end; empty when
// the component has no point after its first character (dots in directory names and the
// leading dot of a hidden file do not count).
std::string PathExtension(std::string_view path);
// The same without its point, in lower case: "geo" for "a.b/Figur.v2.GEO".
std::string LowerExtension(std::string_view path);

// The path with the extension of its last component replaced, or appended when that
// component has none; dots in directory names do not count.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

// The file in dir whose name equals name without regard to ASCII case, when there is one
// (a regular file; of several, the first in byte order); otherwise empty.
std::string FindFileNoCase(const std::string& dir, std::string_view name);
