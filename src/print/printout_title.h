#pragma once
// The name of a print job and the file that the PDF entry writes.

#include <string>

// The drawing's file name without directory, in upper case, at most 127 characters;
// «KEINNAME.GEO» for an untitled drawing.
std::string PrintoutTitle(const std::string& geoFileName, bool untitled);

// Beside the drawing, with the extension "pdf" in place of the drawing's.
std::string PdfPathFor(const std::string& geoFileName);
