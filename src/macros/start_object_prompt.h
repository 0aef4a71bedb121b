#pragma once
// The prompt of macro execution: the ordinal of the next start object right-aligned in two
// characters, ". Startobjekt: " and the request for its pick category (points, segments,
// lines, circles; any other category is an unknown object type).

#include <string>

std::string StartObjectPrompt(int ordinal, int category);
