/*
 * Reads a command in one pass from left to right, with the index i moved on by each part that
 * matches. Nothing is returned unless the whole text fits, so a caller never sees a half-read
 * command. For example, [ShowGroup("A, B", 1)] gives the name ShowGroup and the arguments "A, B"
 * and "1".
 */
#include "install/progman_command.h"

#include <cctype>

namespace {

void SkipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
}

}  // namespace

std::optional<TProgmanCommand> ParseProgmanCommand(std::string_view text) {
    std::size_t i = 0;
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != '[') {
        return std::nullopt;
    }
    ++i;
    SkipBlanks(text, i);
    TProgmanCommand command;
    // The cast is needed because isalpha is undefined for negative char values.
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        command.name += text[i++];
    }
    SkipBlanks(text, i);
    if (command.name.empty() || i >= text.size() || text[i] != '(') {
        return std::nullopt;
    }
    ++i;
    SkipBlanks(text, i);
    // Only "()" gives an empty list; "(a,)" gives "a" and an empty argument.
    if (i < text.size() && text[i] == ')') {
        ++i;
    } else {
        for (;;) {
            SkipBlanks(text, i);
            std::string arg;
            if (i < text.size() && text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    return std::nullopt;
                }
                // Blanks inside the quotes are kept, whereas a bare word loses those at its end.
                arg = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != ')' && text[i] != '"' &&
                       text[i] != '(') {
                    arg += text[i++];
                }
                while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) {
                    arg.pop_back();
                }
            }
            command.args.push_back(arg);
            SkipBlanks(text, i);
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == ')') {
                ++i;
                break;
            }
            // Reached at the end of the text or when something other than a comma or a closing
            // parenthesis follows, as in "a" b.
            return std::nullopt;
        }
    }
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != ']') {
        return std::nullopt;
    }
    ++i;
    // Only the line end and the terminating zero may follow.
    for (; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n' && text[i] != '\0' && text[i] != ' ') {
            return std::nullopt;
        }
    }
    return command;
}
