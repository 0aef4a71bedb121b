#pragma once
// Texts of the drawing store their lines ended by CR LF.

#include <string>
#include <string_view>
#include <vector>

// The lines of the text without their ends; a last line may lack its end.
std::vector<std::string> CrLfLines(std::string_view text);
