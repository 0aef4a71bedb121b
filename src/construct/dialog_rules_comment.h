#pragma once
// The text of KOMMENTAR, the editor of a text box: the buffer holds lines joined by CR LF, the
// edit box plain lines; soft line breaks of the word wrap never reach the buffer.

#include <cstddef>
#include <string>
#include <string_view>

// The buffer's text as the edit box takes it.
std::string CommentBoxText(std::string_view buffer);
// The box's lines joined by CR LF, at most capacity characters.
std::string CommentBufferText(std::string_view boxText, std::size_t capacity);
