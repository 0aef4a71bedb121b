#pragma once
// Text for the inside of an HTML or XML element or a quoted attribute.

#include <string>
#include <string_view>

std::string MarkupText(std::string_view text);
