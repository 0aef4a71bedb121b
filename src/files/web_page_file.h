#pragma once
// The interactive web page of a drawing: one HTML file that holds the web module, the page's
// fonts and the drawing's GEO bytes, and needs no network.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/geometry.h"

class TMessageBox;

// The folder "web" beside the running program, which holds the built module, the page
// template and the fonts.
std::string ProgramWebDir();

// Writes the page for the GEO bytes, shown with the title name in a drawing area of that size.
// False, with the message shown in box, when a piece of the bundle in webDir is missing or the
// file cannot be written.
bool WriteWebPage(const std::vector<std::uint8_t>& geo, const std::string& name,
                  const std::string& outPath, const std::string& webDir, TMessageBox& box,
                  TDrawingArea area = {1024, 768});

// Ends in .html or .htm, in any case.
bool IsWebPagePath(const std::string& path);

// orthex --export X.html: loads the GEO file as a window of that size would and writes its
// page with the bundle beside the program. Every message goes to err; 0 on success, else 1.
int ExportWebPage(const std::string& geoPath, const std::string& outPath, std::ostream& err,
                  TDrawingArea area = {1024, 768});

// The page's text with every @NAME@ of the template replaced by its value; the values are
// not searched again.
std::string FillTemplate(const std::string& page,
                         const std::vector<std::pair<std::string, std::string>>& values);

std::string Base64(const std::uint8_t* data, std::size_t size);
