#pragma once
// KOMMENTAR: the text of a text box, edited in box 306 that lies over the box's place on the
// screen. Moving or sizing the dialog moves and sizes the text box.

#include <cstddef>
#include <string>

#include "platform/types.h"
#include "ui/dialog_base.h"

class QPlainTextEdit;
class QPushButton;

class TCommentDialog : public TDialogBase {
    Q_OBJECT

  public:
    // rect: the text box's area in screen coordinates; box 306 is placed over it.
    TCommentDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                   const std::string& caption, const TRect& rect, const std::string& text,
                   std::size_t capacity);

    // Box 306's screen rectangle, kept as the dialog moves and resizes.
    const TRect& Rect() const { return rect_; }
    // After OK: the lines joined by CR LF, at most capacity characters.
    const std::string& Text() const { return text_; }

  protected:
    void ButtonPressed(int id) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void Arrange();
    void TakeRect();

    QPlainTextEdit* box_;
    QPushButton* okay_;
    QPushButton* cancel_;
    std::size_t capacity_;
    TRect rect_;
    std::string text_;
    // Width the dialog has beyond the box for its title; the box keeps the text box's size.
    int titleSlack_ = 0;
};

// Commands 90 and 113 on a text box. On OK rect is the new area of the text box in screen
// coordinates and buffer its new text; on Cancel both are unchanged. Returns IDOK or IDCANCEL.
int EditComment(const TDialogEnv& env, int helpContext, QWidget* parent, const std::string& caption,
                TRect& rect, std::string& buffer, std::size_t capacity);
