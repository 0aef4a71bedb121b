#pragma once
// Text from a file on its way to a terminal: control characters could set the title or clear
// the screen, so they are written as visible escapes.

#include <string>
#include <string_view>

// The text with every control character except the line break written as \xHH (C1 controls
// as the two bytes of their UTF-8 form).
std::string VisibleControls(std::string_view text);
