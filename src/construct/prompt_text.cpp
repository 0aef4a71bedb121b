#include "construct/prompt_text.h"

#include "platform/strings.h"

namespace {

constexpr int kPromptBase = 400;
constexpr std::size_t kPromptCapacity = 119;
constexpr int kStartObject = 480;

int StartObjectRequest(int category) {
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

std::string PromptText(int prompt) {
    return LoadText(kPromptBase + prompt, kPromptCapacity);
}

std::string StartObjectPrompt(int k, int category) {
    return std::to_string(k) + LoadText(kStartObject) + LoadText(StartObjectRequest(category));
}
