/*
 * Splits a text at its CR LF pairs; "a", an empty line and "b" give three entries, and an empty
 * text gives none.
 */
#include "model/crlf_lines.h"

std::vector<std::string> CrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.emplace_back(text.substr(start, end - start));
        // After a last line without an end this lies past the text, which ends the loop.
        start = end + 2;
    }
    return lines;
}
