#pragma once
// Loading a GEO file for a program run without a window (--describe, --export): the messages
// the program would show become "caption: text" lines on an error stream.

#include <ostream>
#include <string>

#include "files/terminal_text.h"
#include "model/geometry.h"
#include "platform/messagebox.h"

class TGeoDocument;

class TStreamBox : public TMessageBox {
  public:
    explicit TStreamBox(std::ostream& out) : out_(out) {}
    int Show(const std::string& text, const std::string& caption, unsigned) override {
        out_ << VisibleControls(caption) << ": " << VisibleControls(text) << '\n';
        return IDOK;
    }
    void Beep() override {}

  private:
    std::ostream& out_;
};

// Loads path into document as a drawing window of that size (1024 × 768 unless said) would;
// false, with the message shown in box, when the file is missing, is no regular file or
// cannot be loaded.
bool LoadWithoutWindow(const std::string& path, TGeoDocument& document, TMessageBox& box,
                       TDrawingArea area = {1024, 768});
