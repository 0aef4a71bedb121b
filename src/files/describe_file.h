#pragma once
// The construction description of a GEO file for people and scripts, without a window.

#include <ostream>
#include <string>

// Loads the file as the program would and writes the description of every object behind the
// coordinate system to out, one line each, in the form of the construction description: a
// hidden object in "  ( … )", one that cannot be computed in "  {{ … }}". Every message the
// program would show goes to err. 0 when the file was loaded, else 1.
int DescribeGeoFile(const std::string& path, std::ostream& out, std::ostream& err);
