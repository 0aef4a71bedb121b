#pragma once
// JSON for the page's query functions: strings and numbers that survive the trip to the page
// unchanged.

#include <string>
#include <string_view>

// The text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);
// The real with its shortest exact decimal form (17 significant digits), null when it is not
// finite.
std::string JsonNumber(double value);
