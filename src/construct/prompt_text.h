#pragma once
// The texts of status field 1: the prompt of a command mode, and during macro execution the
// request for the next start object.

#include <string>

// Text 400 + n, at most 119 characters; prompt 0 is "Zugmodus".
std::string PromptText(int prompt);

// "k. Startobjekt: " and the request for the pick category of that start object (points,
// segments, lines, circles; any other category is an unknown object type). k counts from 1
// the start objects that need a pick.
std::string StartObjectPrompt(int k, int category);
