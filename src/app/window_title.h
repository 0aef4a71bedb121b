#pragma once
// The main window's title from the name of the current GEO file.

#include <string>
#include <string_view>

// "ORTHEX" without a file name; otherwise "ORTHEX - [ " and the name, cut to 78 characters and
// in upper case, followed by " ]".
std::string WindowTitle(std::string_view fileName);

// Upper case of the letters of Windows-1252, as the display shows it.
std::string UpperCaseText(std::string_view text);
