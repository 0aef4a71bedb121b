/*
 * Builds the prompt from a padded ordinal and two texts loaded by number, the second chosen by
 * pick category.
 */
#include "macros/start_object_prompt.h"

#include "platform/strings.h"

namespace {

constexpr int kStartObject = 480;

int RequestText(int category) {
    switch (category) {
        case 29:
            return 481;
        case 37:
            return 482;
        case 39:
            return 483;
        case 49:
            return 484;
        default:
            return 485;
    }
}

}  // namespace

std::string StartObjectPrompt(int ordinal, int category) {
    std::string text = std::to_string(ordinal);
    if (text.size() < 2) {
        // Pads 3 to " 3"; 12 and longer numbers stay as they are.
        text.insert(0, 2 - text.size(), ' ');
    }
    return text + LoadText(kStartObject) + LoadText(RequestText(category));
}
