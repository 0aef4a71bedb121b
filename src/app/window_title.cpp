#include "app/window_title.h"

#include "platform/cp1252.h"
#include "platform/strings.h"

namespace {

constexpr int kTitleStart = 728;
constexpr int kTitleEnd = 729;
constexpr std::size_t kTitleLength = 78;

}  // namespace

std::string WindowTitle(std::string_view fileName) {
    if (fileName.empty()) {
        return "ORTHEX";
    }
    // The path as the file system spells it: with case-sensitive names another case is another
    // file.
    return Utf8Left(LoadText(kTitleStart) + std::string(fileName), kTitleLength) +
           LoadText(kTitleEnd);
}
