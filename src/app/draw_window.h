#pragma once
// The drawing window: shows the persistent backing image that the drawing paints into and
// hands every mouse and key event of the drawing area to the interaction core.

#include <QCursor>
#include <QWidget>
#include <map>
#include <memory>

#include "app/qt_dialogs.h"
#include "construct/construct_modes.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "platform/qt/qt_image_dc.h"
#include "platform/qt/qt_timer.h"

class TGeoDocument;

class TDrawWindow : public QWidget {
    Q_OBJECT

  public:
    TDrawWindow(QWidget* parent, THost& host, TGeoDocument& document);
    ~TDrawWindow() override;

    TInteraction& Core() { return core_; }
    TConstructModes& Modes() { return *modes_; }
    TQtDialogs& Dialogs() { return *dialogs_; }
    TGeoDocument& Document() { return document_; }
    // The window's context: it paints into the backing image.
    TQtImageDC& Screen() { return screen_; }
    const QImage& Image() const { return screen_.Image(); }

    // The GEO file named on the command line, loaded at set-up.
    void LoadAtStart(const std::string& fileName);
    bool IsLoadPending() const { return loadAtStart_; }
    // Once the window exists and is placed: the core's set-up, then the file of the command
    // line. True when that file was loaded.
    bool SetUp();
    // Between the toolbar and the status bar of a main window client of that size.
    void Place(int clientWidth, int clientHeight, int toolBarHeight, int statusBarHeight);

    // Clears the image and draws everything now.
    void RepaintNow();
    // Draws everything at the next paint, over the image or (erase) on a cleared one. Only
    // opaque drawing can draw over what is there.
    void Invalidate(bool erase);
    // How often the image was cleared for a full repaint.
    int ClearCount() const { return clears_; }

    void SetShape(TCursorShape shape);
    TCursorShape Shape() const { return shape_; }
    void Capture(bool on);
    void PostCommand(int command);
    TTimer& BlinkTimer() { return blinkTimer_; }

    // Key events that the main window passes on.
    void KeyDown(QKeyEvent* event);
    void KeyUp(QKeyEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void DrawPending();

    THost& host_;
    TGeoDocument& document_;
    TQtImageDC screen_;
    TInteraction core_;
    std::unique_ptr<TQtDialogs> dialogs_;
    std::unique_ptr<TConstructModes> modes_;
    TQtTimer blinkTimer_;
    std::map<TCursorShape, QCursor> cursors_;
    TCursorShape shape_ = TCursorShape::Arrow;
    bool loadAtStart_ = false;
    bool eraseDue_ = true;
    bool drawDue_ = false;
    int clears_ = 0;
};
