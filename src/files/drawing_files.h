#pragma once
// Loading and saving the current drawing as a GEO file, with the upgrade of older files and
// the rescaling of drawings saved on a screen of another resolution. Every failure is told
// through the message box.

class TGeoDocument;
class TMessageBox;
class TStream;

// Writes the drawing to its file name. The undo history is dropped and unused pens and
// brushes are removed first. The old file is replaced only when the whole new file was
// written; otherwise it stays as it was and 457 is shown. True on success, which also makes
// what was written the unchanged state and clears the untitled flag.
bool SaveDrawing(TGeoDocument& document, TMessageBox& box);

// Reads the file named by the document's file name and makes it the current drawing. True
// when the drawing (with its tables and watched terms) was replaced: the caller repaints and
// refreshes the term values. On false the current drawing is untouched.
bool LoadDrawing(TGeoDocument& document, TMessageBox& box);

// The same from a stream that is already open (a failed open shows in its status).
bool LoadDrawingFrom(TGeoDocument& document, TStream& s, TMessageBox& box);
