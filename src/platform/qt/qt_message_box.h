/*
 * Implements the program's message box and beep interface on Qt; the optional parent widget is
 * only referred to, not owned.
 */
#pragma once
// Message boxes as QMessageBox with German buttons.

#include "platform/messagebox.h"

class QWidget;

class TQtMessageBox : public TMessageBox {
  public:
    explicit TQtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
    void Beep() override;

  private:
    QWidget* parent_;
};
