#pragma once
// Qt's own German texts for its standard dialogs (page set-up, print, preview, file and colour
// choice), so that none of them speaks English in the German program.

class QCoreApplication;

// Loads Qt's German translations into app; false when they are not installed.
bool InstallGermanQtTexts(QCoreApplication& app);
