#pragma once
// The drawing window: shows the persistent backing image that the drawing paints into and
// hands every mouse and key event of the drawing area to the interaction core. Whatever is
// drawn into the image reaches the screen when control returns to the event loop, and at once
// after each mouse move and blink step.

#include <QCursor>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "app/dirty_rects.h"
#include "app/drag_layer.h"
#include "app/object_bounds.h"
#include "app/qt_dialogs.h"
#include "app/showing_timer.h"
#include "construct/construct_modes.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "platform/qt/qt_image_dc.h"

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
    // With erase: at the next return to the event loop, clears the image and draws everything.
    // Without: draws the part of the image that changed since it was last shown anew from the
    // objects at once, which removes what erasing in white or exclusive-or left behind.
    void Invalidate(bool erase);
    // Brings what was drawn and the invalidations due onto the screen now.
    void ShowChanges();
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
    void Changed(const QRect& r, bool clipped);
    void ScheduleShow();
    // Carries out the due invalidation; returns the part of the image to show.
    QRegion DrawPending();
    // Clears the image and draws every object, which finds where each object lies anew.
    void PaintAll();
    // Draws the changed rectangles anew: during a drag from the objects that stand still and
    // the moving ones, otherwise cleared and drawn from every object that may reach into them.
    void Redraw();
    void RedrawArea(const QRect& r);

    THost& host_;
    TGeoDocument& document_;
    TQtImageDC screen_;
    TInteraction core_;
    std::unique_ptr<TQtDialogs> dialogs_;
    std::unique_ptr<TConstructModes> modes_;
    TShowingTimer blinkTimer_;
    TDragLayer layer_;
    // The objects of this drag cannot be combined from layers; they are drawn anew each step.
    bool layerRefused_ = false;
    std::map<TCursorShape, QCursor> cursors_;
    TCursorShape shape_ = TCursorShape::Arrow;
    bool loadAtStart_ = false;
    bool eraseDue_ = true;
    bool showPosted_ = false;
    // Set while the window draws the image itself, which it shows in the same step.
    bool drawing_ = false;
    TDirtyRects changed_;
    TObjectBounds bounds_;
    // The numbers of the objects that drew since the last redraw.
    std::vector<std::int16_t> stepMoving_;
    // Something was drawn that belongs to no one object, so the bounds may miss a picture.
    bool boundsStale_ = true;
    int clears_ = 0;
};
