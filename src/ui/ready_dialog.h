#pragma once
// OKAY_FERTIG: the small modeless window whose only button 181 "&Okay, fertig !" ends the
// picking of start or target objects of a macro, or of the points of locus lines. The main
// window creates it hidden and shows and hides it as the picking goes.

#include <functional>
#include <string>

#include "ui/dialog_base.h"

class TReadyDialog : public TDialogBase {
    Q_OBJECT

  public:
    // sendMessage receives UM_READY when the button is pressed.
    TReadyDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                 std::function<void(int message)> sendMessage);

    void SetCaption(const std::string& caption);

  protected:
    // Only the button counts; Escape and the close box leave the window to its owner.
    void ButtonPressed(int id) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void(int message)> sendMessage_;
};
