#pragma once
// The status bar along the bottom edge of the main window: short texts in up to 20 fields,
// field 1 for the prompt of the current mode, field 2 for the mouse coordinates.

#include <QFont>
#include <QImage>
#include <QWidget>
#include <string_view>

#include "platform/dc.h"
#include "ui/status_fields.h"

class TStatusBar : public QWidget {
    Q_OBJECT

  public:
    // Face "Arial", cell height 16, weight 600.
    static TLogFont StatusBarFont();

    // Every field closed. The bar places itself at the bottom of the parent and follows its
    // size.
    explicit TStatusBar(QWidget* parent);

    bool SetFieldStart(int n, int x);
    // Drawn at once, so that a text shows even while the program is busy.
    bool SetFieldText(int n, std::string_view text);
    bool SetFont(const TLogFont& font);
    bool ClearFieldText(int n);
    bool CloseField(int n);
    void SetSimpleMode(bool on);
    bool IsSimpleMode() const { return fields_.IsSimpleMode(); }
    int GetHeight() const { return height_; }
    int GetWidth();
    int TextWidth(std::string_view text) const;
    void SetSimpleText(std::string_view text);
    void ClearSimpleText();

    const TStatusFields& Fields() const { return fields_; }
    // Moves to the bottom of the parent's client area at the parent's width.
    void Place();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DrawField(QPainter& painter, int n);
    void RepaintField(int n);

    TStatusFields fields_;
    QFont font_;
    QImage separator_;
    int height_ = 0;
    int width_ = 0;
    int fieldToDraw_ = 0;  // the one field a direct redraw paints, 0 for the whole bar
};
