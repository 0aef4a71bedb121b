#pragma once
// The string table: every numbered text of the program, German, exactly as the program shows it.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

class TMessageBox;

// A table of numbered texts. Source form: one text per line as "number<TAB>text", where the
// text may use the escapes \n, \t and \\; blank lines and lines starting with '#' are ignored.
class TStringTable {
  public:
    // Malformed lines (no number, no tab, a number given twice) make the whole table invalid.
    static TStringTable Parse(std::string_view source);

    bool Valid() const { return valid_; }
    // Null when the number has no text.
    const std::string* Find(int number) const;
    const std::map<int, std::string>& Texts() const { return texts_; }

  private:
    std::map<int, std::string> texts_;
    bool valid_ = true;
};

// The program's own table, embedded from res/strings.txt.
const TStringTable& ProgramStrings();

// The text with this number, or an empty text when there is none.
std::string LoadText(int number);
// At most capacity characters of it.
std::string LoadText(int number, std::size_t capacity);

// When the text is empty or longer than capacity characters: false, target unchanged.
bool LoadMessageInto(int number, std::string& target, std::size_t capacity);

// Shows a box with text and caption from the table (at most 255 characters each).
int MessageByNumber(TMessageBox& box, int text, int caption, unsigned type);
