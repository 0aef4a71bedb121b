#pragma once
// The drawing handed to other programs: on the clipboard as a bitmap of the screen pixels and
// as a scalable picture, and as a BMP file.

#include <QImage>
#include <string>

#include "files/export_rect.h"

class TClipboard;
class TDrawing;
class TMessageBox;

// The picture of the rectangle as SVG, in window units, sized in millimetres so that it keeps
// its size in centimetres. Empty when the rectangle is empty or the recording failed.
std::string DrawingSvg(TDrawing& drawing, const TExportRect& rect);

// Command 201: the screen's pixels of the rectangle and the picture; a failure of either is
// reported once (558).
bool CopyDrawingToClipboard(TDrawing& drawing, const QImage& screen, const TExportRect& rect,
                            TClipboard& clipboard, TMessageBox& box);

// "Speichern unter" with a BMP name: the screen's pixels of the rectangle; 552 when there is
// no bitmap to write, 457 when the file cannot be written. The drawing's file name and state
// are not touched.
bool ExportBitmapFile(const std::string& path, const QImage& screen, const TExportRect& rect,
                      TMessageBox& box);
