/*
 * Turns a prompt number into a numbered program text: prompt 7 loads text 407.
 */
#include "construct/prompt_text.h"

#include "platform/strings.h"

namespace {

constexpr int kPromptBase = 400;
constexpr std::size_t kPromptCapacity = 119;
}  // namespace

std::string PromptText(int prompt) {
    return LoadText(kPromptBase + prompt, kPromptCapacity);
}
