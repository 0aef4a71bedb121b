#pragma once
// TERM_WERTE ("Term-Werte"): the window that shows the values of the two watched terms in the
// read-only boxes 101 and 102. The main window creates it hidden at start and keeps it until
// it closes; until then closing it only hides it.

#include <QRect>
#include <functional>
#include <optional>

#include "ui/dialog_base.h"

class QLineEdit;
class TTerm;
class TTermDrawing;

struct TTermValuesLinks {
    // Sends a command to the main window: 95 (repaint) when the window appears or disappears.
    std::function<void(int command)> sendCommand;
    // Gives the keyboard focus back to the main window.
    std::function<void()> focusMainWindow;
};

class TTermValuesDialog : public TDialogBase {
    Q_OBJECT

  public:
    TTermValuesDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                      const TTermDrawing& drawing, TTerm& first, TTerm& second,
                      TTermValuesLinks links);

    // Showing a hidden window repaints the drawing, hands the focus back and updates the
    // values; showing a shown one only updates them. Hiding a shown one repaints the drawing.
    void ShowTermValues(bool show);
    // Evaluates both terms anew; hides the window when both are empty.
    void UpdateTermValues();
    bool Shown() const { return shown_; }
    // Set by the main window's close check: only then may the window be destroyed.
    void SetMainWindowClosing(bool closing) { mainWindowClosing_ = closing; }
    // At the top right of the main window's frame: 15 pixels from its right edge, the
    // caption height plus 15 below its top.
    // Kept and applied again whenever the window appears, when its size is final.
    void PlaceAtTopRight(const QRect& mainFrame, int captionHeight);

  protected:
    void ButtonPressed(int id) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Send(int command);
    void Place();

    const TTermDrawing& drawing_;
    TTerm* terms_[2];
    TTermValuesLinks links_;
    QLineEdit* boxes_[2];
    bool shown_ = false;
    bool mainWindowClosing_ = false;
    std::optional<QRect> mainFrame_;
    int captionHeight_ = 0;
};
