#pragma once
// TERM_EINGABE ("Termeingabe"): the modeless dialog that edits the two watched terms in boxes
// 120 and 121. Measure names picked in the drawing go into the box that last had the focus.

#include <functional>
#include <string>

#include "ui/dialog_base.h"

class QLineEdit;
class TClipboard;
class TTerm;
class TTermDrawing;

struct TWatchedTermsLinks {
    // Posts a command to the main window: 240 when the terms are confirmed, 95 (repaint) when
    // the dialog is cancelled.
    std::function<void(int command)> postCommand;
    // Sends a key-down of Escape to the main window, which ends command mode 157.
    std::function<void()> sendEscape;
};

class TWatchedTermsDialog : public TDialogBase {
    Q_OBJECT

  public:
    // The terms belong to the main window and are replaced in place as they parse.
    TWatchedTermsDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                        TTermDrawing& drawing, TTerm& first, TTerm& second,
                        TWatchedTermsLinks links);

    void InsertReference(TClipboard& clipboard, const std::string& text);
    // 120 or 121.
    int TargetBox() const;

  protected:
    void ButtonPressed(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Okay();

    TTermDrawing& drawing_;
    TTerm& first_;
    TTerm& second_;
    TWatchedTermsLinks links_;
    QLineEdit* boxes_[2];
    QLineEdit* target_;
};
