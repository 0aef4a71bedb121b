#pragma once
// Parsing of one program manager command: "[Name(arg, arg, ...)]" with optional blanks, line
// end and terminating zero after it. An argument is either a double-quoted text (it may hold
// commas and parentheses, but no double quote) or a bare word without comma, quote and
// parenthesis.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TProgmanCommand {
    std::string name;
    std::vector<std::string> args;
};

std::optional<TProgmanCommand> ParseProgmanCommand(std::string_view text);
