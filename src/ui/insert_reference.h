#pragma once
// Inserting the name of a picked measure display into a term box: the text goes through the
// clipboard and is pasted at the caret, replacing the selection, so that afterwards the
// clipboard holds it.

#include <string>

class QLineEdit;
class TClipboard;

void PasteReference(TClipboard& clipboard, QLineEdit& box, const std::string& text);
