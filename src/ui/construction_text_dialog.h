#pragma once
// KONSTR_BESCHR ("Konstruktionsbeschreibung"): the active objects of the drawing described
// one per line in the read-only box 306; a hidden object in parentheses, one that cannot be
// computed in double braces. The window can be resized and maximised.

#include <string>

#include "ui/dialog_base.h"

class QPlainTextEdit;
class QPushButton;
class TDrawing;

class TConstructionTextDialog : public TDialogBase {
    Q_OBJECT

  public:
    TConstructionTextDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                            const TDrawing& drawing);

    // The described text as built, lines ended by CR LF.
    const std::string& Text() const { return text_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPlainTextEdit* box_;
    QPushButton* close_;
    std::string text_;
};

// Command 92, modal.
void ShowConstructionText(const TDialogEnv& env, int helpContext, QWidget* parent,
                          const TDrawing& drawing);
