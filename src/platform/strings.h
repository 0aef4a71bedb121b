#pragma once
// The string table: every numbered text of the program, German, exactly as the program shows it.

#include <cstddef>
#include <string>

class TMessageBox;

// The text with this number, or an empty text when there is none.
std::string LoadText(int number);
// At most capacity characters of it.
std::string LoadText(int number, std::size_t capacity);

// When the text is empty or longer than capacity characters: false, target unchanged.
bool LoadMessageInto(int number, std::string& target, std::size_t capacity);

// Shows a box with text and caption from the table (at most 255 characters each).
int MessageByNumber(TMessageBox& box, int text, int caption, unsigned type);
