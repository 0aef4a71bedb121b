#pragma once
// The installer refuses to run where ORTHEX cannot: without a display, or with a Qt library
// older than the one both programs were built for.

#include <string_view>

// Versions as "major.minor.patch"; compared by number, not as text.
bool QtVersionSufficient(std::string_view running, std::string_view built);

// A display is reachable: an X or Wayland display, or a platform chosen explicitly that needs
// neither (such as offscreen).
bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qpaPlatform);
