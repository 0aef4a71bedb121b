#pragma once
// The characters that may form an object name, by Windows-1252 code. Term names and the names
// the user gives to objects share this set.

bool IsNameCharacter(unsigned char code);
