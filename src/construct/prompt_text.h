#pragma once
// The text of status field 1: the prompt of a command mode.

#include <string>

// Text 400 + n, at most 119 characters; prompt 0 is "Zugmodus".
std::string PromptText(int prompt);
