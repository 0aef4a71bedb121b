#pragma once
// EINGABE_TERM: the modeless dialog for the term of a circle's radius or of a line's angle.
// While it is open the user may click measure displays in the drawing to insert their names.

#include <functional>
#include <string>

#include "construct/dialog_rules_term.h"
#include "ui/dialog_base.h"

class QLineEdit;
class TClipboard;
class TTermDrawing;

// What the dialog tells the main window.
struct TTermInputLinks {
    // Posts a command to the main window (93 once the term is accepted).
    std::function<void(int command)> postCommand;
    // Posts a key-down of Escape to the main window, which ends the running command.
    std::function<void()> postEscape;
};

class TTermInputDialog : public TDialogBase {
    Q_OBJECT

  public:
    // buffer and result belong to the caller and must outlive the dialog: on acceptance the
    // buffer receives the text (commas turned into points) and result the value, 0 for a term
    // that reads measures.
    TTermInputDialog(const TDialogEnv& env, int helpContext, QWidget* parent, TTermDrawing& drawing,
                     const std::string& caption, std::string& buffer, TTermRange range,
                     double& result, TTermInputLinks links);

    // The name of a picked measure display, into box 101 at its caret.
    void InsertReference(TClipboard& clipboard, const std::string& text);

  protected:
    void ButtonPressed(int id) override;

  private:
    void Okay();

    QLineEdit* box_;
    TTermDrawing& drawing_;
    std::string& buffer_;
    TTermRange range_;
    double& result_;
    TTermInputLinks links_;
};
