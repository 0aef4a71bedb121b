#pragma once
// The yellow balloon with a button's tip, pointing at the anchor from above right.

#include <QString>
#include <QWidget>
#include <string_view>

#include "platform/dc.h"

class TToolTip : public QWidget {
    Q_OBJECT

  public:
    // Face "Arial", cell height 16, normal weight.
    static TLogFont TipFont();

    explicit TToolTip(QWidget* owner);

    // Removes a shown balloon first; a text shorter than two characters shows nothing.
    // anchor is in screen coordinates.
    void Show(QPoint anchor, std::string_view text);
    void Remove();
    bool IsShown() const { return shown_; }
    const QString& Text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QFont font_;
    QString text_;
    QRect textRect_;
    bool shown_ = false;
};
