#pragma once
// The printer commands as the main window calls them: 105 (printer options) and 106 (print).
// Help mode and ending a running command mode are the caller's, as is releasing the toolbar
// button afterwards.

#include <functional>
#include <string>

#include "print/print_drawing.h"
#include "ui/dialog_base.h"

class TDrawing;
class TPrinterSelection;
struct TDisplaySettings;

struct TPrintEnv {
    TPrinter& printer;
    TPrinterSelection& selection;
    TMessageBox& box;
    TDialogEnv dialogs;
    QWidget* parent = nullptr;
    std::function<void(const std::string&)> showStatus;
    // Asks where the PDF entry writes, starting from the proposal; false when the user gave
    // up. Without it the file goes beside the drawing.
    std::function<bool(std::string&)> choosePdfFile;
};

// Runs DRUCKER_SETUP, whose preview shows the drawing's pages; IDOK, IDCANCEL, or 903 when
// printing is to follow.
int PrinterOptionsCommand(TPrintEnv& env, TDisplaySettings& settings, TDrawing& drawing);

// Prints the drawing on the chosen printer. The PDF entry writes where choosePdfFile says, and
// tells where it wrote.
TPrintResult PrintCommand(TPrintEnv& env, TDrawing& drawing, const std::string& geoFileName,
                          bool untitled);
