#pragma once
// orthex --export: the picture of a GEO file as the drawing window shows it, written without
// opening a window.

#include <QImage>
#include <ostream>
#include <string>

#include "settings/command_line.h"

class TDrawing;

// The drawing window's backing image after a full repaint: white, then every object.
QImage WindowImage(TDrawing& drawing);

// Loads the drawing as the program would and writes out as PNG, BMP, SVG or PDF by its
// extension. Every message the program would show goes to err. 0 on success, else 1. Makes
// its own application object on the offscreen platform when there is none.
// The drawing is loaded as into a window of the options' size.
int ExportGeoFile(const std::string& geoPath, const std::string& outPath, std::ostream& err,
                  const TExportOptions& options = {});
