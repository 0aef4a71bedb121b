#pragma once
// The end of the program at a failure it cannot go on from: the text in a message box when
// there is a display to show it on, always on standard error.

#include <string>

// Returns the exit code, 1.
int FatalAppExit(const std::string& text);

// Whether windows can be seen: false on the offscreen and minimal platforms.
bool HasDisplay();
