#pragma once
// The main window's title from the name of the current GEO file.

#include <string>
#include <string_view>

// "ORTHEX" without a file name; otherwise "ORTHEX - [ " and the name, cut to 78 characters,
// followed by " ]".
std::string WindowTitle(std::string_view fileName);
