#pragma once
// The drawing as a TikZ picture for worksheets, true to scale: a centimetre in the window is a
// centimetre on paper, as when printing.

#include <string>

class TDrawing;
class TMessageBox;

// The window's picture with everything the window shows of the drawing, clipped to the
// window's box. Whole: inside a document of the window's size that pdflatex compiles on its
// own; fragment: the tikzpicture alone, to paste into a document that loads tikz.
std::string TikzPicture(TDrawing& drawing, bool fragment);

// Writes the picture to path; false when the file could not be written.
bool WriteTikzFile(const std::string& path, TDrawing& drawing, bool fragment);

// "Speichern unter" with a TEX name: the whole document; 457 when it cannot be written. The
// drawing's file name and state are not touched.
bool ExportTikzFile(const std::string& path, TDrawing& drawing, TMessageBox& box);
