#pragma once
// The installer's full-screen background: 64 bands fading from blue at the top to black at
// the bottom, with "<product> Setup" in white. Reports its first showing, after which the
// main dialog runs.

#include <QColor>
#include <QRect>
#include <QWidget>

class TInstallMainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TInstallMainWindow(const QString& productName);

    // Shows the window over the whole screen, also where no window manager makes it full
    // screen.
    void CoverScreen();

    // Band i (0 at the bottom) of a client area of the given height, and its colour.
    static QRect BandRect(int i, int width, int height);
    static QColor BandColor(int i) { return QColor(0, 0, 4 * i); }

  signals:
    void FirstShown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QString title_;
    bool shown_ = false;
};
