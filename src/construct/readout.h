#pragma once
// The text of the coordinate read-out in status field 2.

#include <string>

// " x: " and " y: " with one decimal each, padded on the left to 5 characters.
std::string CoordinateText(double x, double y);
