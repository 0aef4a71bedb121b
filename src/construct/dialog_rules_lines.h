#pragma once
// Multi-line texts between a buffer, whose lines are joined by CR LF, and an edit box, which
// holds plain lines; the soft line breaks of the box's word wrap never reach the buffer.

#include <cstddef>
#include <string>
#include <string_view>

// The buffer's text as the edit box takes it.
std::string LinesFromCrLf(std::string_view buffer);
// The box's lines joined by CR LF, at most capacity characters.
std::string LinesToCrLf(std::string_view boxText, std::size_t capacity);
