/*
 * Joins the mouse and keyboard to the interaction core and the core's drawing to the screen. What
 * is drawn goes into the backing image, whose listener calls Changed; that collects rectangles and
 * queues one ShowChanges, which repaints them, and paintEvent only copies from the image. An
 * invalidation with erase waits in eraseDue_ for DrawPending, one without erase redraws the
 * changed rectangles at once, during a drag from the drag layer where possible. While drawing_ is
 * set, the window's own drawing is not recorded as a new change.
 */
#include "app/draw_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "app/draw_placement.h"
#include "app/qt_keys.h"
#include "construct/keys.h"
#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "model/geo_object.h"
#include "model/model_context.h"
#include "settings/display_settings.h"
#include "ui/pictures.h"

namespace {

constexpr int kOpaqueDrawMode = 2;

TMouseEvent MouseEvent(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y(), KeyFlags(event->modifiers())};
}

// Falls back to the arrow when the named cursor cannot be loaded, so the caller always gets a
// usable cursor.
QCursor ProgramCursor(const char* name) {
    QCursor cursor;
    return LoadProgramCursor(name, cursor) ? cursor : QCursor(Qt::ArrowCursor);
}

}  // namespace

TDrawWindow::TDrawWindow(QWidget* parent, THost& host, TGeoDocument& document)
    : QWidget(parent),
      host_(host),
      document_(document),
      screen_(1, 1, parent != nullptr ? parent->logicalDpiX() : 96),
      core_(host, document),
      blinkTimer_([this] { ShowChanges(); }),
      layer_(core_, document.Context()) {
    screen_.SetChangeListener([this](const QRect& r, bool clipped) { Changed(r, clipped); });
    TQtDialogLinks links;
    links.mode = [this] { return core_.state.commandMode; };
    links.postCommand = [this](int command) { PostCommand(command); };
    // The zero timer lets the handler that asked return before the core sees Escape, and with this
    // as its context the call is dropped if the window is gone by then.
    links.postEscape = [this] {
        QTimer::singleShot(0, this, [this] { core_.KeyDown(VK_ESCAPE, 0); });
    };
    dialogs_ = std::make_unique<TQtDialogs>(this, host, document, std::move(links));
    modes_ = std::make_unique<TConstructModes>(core_, host, document, *dialogs_);
    // The core keeps a plain pointer to the modes, which modes_ owns; the destructor takes it
    // back.
    core_.SetModes(modes_.get());
    setObjectName("DrawWindow");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills the whole exposed rectangle from the image, so Qt need not erase the
    // background first, which would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    cursors_ = {
        {TCursorShape::Arrow, QCursor(Qt::ArrowCursor)},
        {TCursorShape::Wait, QCursor(Qt::WaitCursor)},
        {TCursorShape::KreuzKreis, ProgramCursor("KREUZ_KREIS")},
        {TCursorShape::Zange, ProgramCursor("ZANGE")},
        {TCursorShape::Kreuz, ProgramCursor("KREUZ")},
        {TCursorShape::Hand, ProgramCursor("HAND")},
        {TCursorShape::HilfePfeil, ProgramCursor("HILFE_PFEIL")},
    };
}

TDrawWindow::~TDrawWindow() {
    // modes_ is declared after core_ and so is destroyed before it; the core must not be left with
    // a pointer to freed modes.
    core_.SetModes(nullptr);
    // The objects outlive the window and erase themselves when freed.
    if (document_.Context().output.dc == &screen_) {
        document_.Context().output.dc = nullptr;
    }
}

void TDrawWindow::LoadAtStart(const std::string& fileName) {
    document_.geoFileName = fileName;
    loadAtStart_ = true;
}

bool TDrawWindow::SetUp() {
    core_.SetUp(width(), height());
    bool loaded = false;
    if (loadAtStart_) {
        // Cleared before loading, so that IsLoadPending is already false while the file is read
        // and a second SetUp does not load it again.
        loadAtStart_ = false;
        loaded = LoadDrawing(document_, host_.Messages());
    }
    Invalidate(true);
    return loaded;
}

void TDrawWindow::Place(int clientWidth, int clientHeight, int toolBarHeight, int statusBarHeight) {
    const TDrawPlacement place =
        PlaceDrawWindow(clientWidth, clientHeight, toolBarHeight, statusBarHeight);
    if (place.move) {
        setGeometry(place.x, place.y, place.width, place.height);
    }
    // Runs for a minimised main window too: the geometry then stays, but the core still gets the
    // absolute sizes.
    core_.Resize(place.width, place.height);
}

void TDrawWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layer_.Drop();
    screen_.Resize(width(), height());
    core_.Resize(width(), height());
    Invalidate(true);
}

void TDrawWindow::RepaintNow() {
    eraseDue_ = true;
    ShowChanges();
}

void TDrawWindow::Invalidate(bool erase) {
    if (erase) {
        // With a full repaint already due there is nothing to do here, since PaintAll will draw
        // the same area anyway.
        eraseDue_ = true;
    } else if (!eraseDue_ && !changed_.Empty()) {
        // Now, before anything drawn for the moment only (a rubber band) falls into the area.
        drawing_ = true;
        Redraw();
        drawing_ = false;
    }
    ScheduleShow();
}

// Called for whatever is drawn into the image. A positive drawingObject names the object at work.
// Its unclipped rectangles extend the object's bounds; clipped ones are left out, as they may show
// only a part of it. Drawing that belongs to no object and is not the window's own makes the
// bounds stale, so the next Redraw paints everything.
void TDrawWindow::Changed(const QRect& r, bool clipped) {
    const std::int16_t object = document_.Context().output.drawingObject;
    if (object > 0 && !clipped) {
        bounds_.Add(object, r);
    } else if (object <= 0 && !drawing_) {
        boundsStale_ = true;
    }
    if (drawing_) {
        return;
    }
    // Compares with the last entry only, which is cheap but lets repeats through: objects 3, 3, 5,
    // 3 are stored as 3, 5, 3. Redraw removes the rest before it builds a layer.
    if (object > 0 && (stepMoving_.empty() || stepMoving_.back() != object)) {
        stepMoving_.push_back(object);
    }
    changed_.Add(r & screen_.Image().rect());
    ScheduleShow();
}

void TDrawWindow::ScheduleShow() {
    if (showPosted_) {
        return;
    }
    // Further changes before the queued call runs share it; ShowChanges clears the flag first, so
    // later ones can queue again.
    showPosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowChanges(); }, Qt::QueuedConnection);
}

void TDrawWindow::ShowChanges() {
    showPosted_ = false;
    const QRegion area = DrawPending();
    // A hidden window loses nothing here: the image keeps the drawing and is copied when the
    // window is exposed.
    if (!area.isEmpty() && isVisible()) {
        repaint(area);
    }
}

// Draws only when an erase is due. Otherwise the changed rectangles are already up to date in the
// image and are just handed over for showing. The pending state is empty afterwards, so the caller
// must show the area returned.
QRegion TDrawWindow::DrawPending() {
    drawing_ = true;
    QRegion area;
    if (eraseDue_) {
        PaintAll();
        area = screen_.Image().rect();
    } else {
        for (const QRect& r : changed_.Rects()) {
            area += r;
        }
    }
    eraseDue_ = false;
    changed_.Clear();
    drawing_ = false;
    return area;
}

void TDrawWindow::PaintAll() {
    // The bounds are emptied before painting because the painting itself fills them again, through
    // Changed. The layer goes as well, since it may no longer match the drawing.
    bounds_.Reset();
    boundsStale_ = false;
    layer_.Drop();
    layerRefused_ = false;
    screen_.Clear();
    ++clears_;
    core_.Paint(screen_);
}

void TDrawWindow::Redraw() {
    std::vector<std::int16_t> moving;
    // The swap empties stepMoving_ for the next step, also when the stale bounds end this one
    // early.
    moving.swap(stepMoving_);
    if (boundsStale_) {
        // Something drew that belongs to no object: every object is drawn, and so found again.
        PaintAll();
        changed_.Add(screen_.Image().rect());
        return;
    }
    // Only a held button with objects that drew counts as a drag; other redraws use the plain way.
    const bool dragging = core_.buttonDown && !moving.empty();
    bool layered = dragging && layer_.Holds(moving);
    for (const QRect& r : changed_.Rects()) {
        if (layered && layer_.Compose(screen_, r, bounds_)) {
            continue;
        }
        // The layer failed in the middle of the list, and the rectangle it left unfinished is
        // drawn anew below, as are those after it. The refusal lasts until the left button is
        // released or everything is repainted, so a hopeless layer is not built again at each
        // step.
        if (layered) {
            layered = false;
            layer_.Drop();
            layerRefused_ = true;
        }
        RedrawArea(r);
    }
    if (dragging && !layerRefused_ && !layer_.Holds(moving)) {
        // The next steps of this drag are made from the objects that stand still.
        std::sort(moving.begin(), moving.end());
        moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
        std::vector<int> positions;
        for (const std::int16_t n : moving) {
            positions.push_back(document_.Drawing().IndexOfNumber(n));
        }
        // Any draw mode other than the opaque one is passed on as exclusive-or.
        layerRefused_ = !layer_.Build(
            screen_.Image().size(), screen_.DeviceCaps(TDeviceCap::LogPixelsX), moving,
            std::move(positions), document_.Context().Settings().drawMode != kOpaqueDrawMode);
    }
}

void TDrawWindow::RedrawArea(const QRect& r) {
    // QRect's right and bottom are the last pixels inside, while TRect ends one past them: left 10
    // and width 5 give right() 14, hence 15 here.
    const TRect area{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    screen_.SetClipRect(area);
    TLogBrush white;
    white.colour = RGB(255, 255, 255);
    screen_.FillRect(area, white);
    // The filter passes over objects whose known bounds miss r; the clip keeps those that do draw
    // from touching pixels outside the cleared area.
    core_.Paint(screen_, [this, &r](const TGeoObject& object, int) {
        return bounds_.MayReach(object.Number(), r);
    });
    screen_.ClearClipRect();
}

void TDrawWindow::paintEvent(QPaintEvent* event) {
    // An expose may come before the queued step that shows the changes.
    const QRegion due = DrawPending();
    QPainter painter(this);
    painter.drawImage(event->rect(), screen_.Image(), event->rect());
    if (!due.isEmpty()) {
        // DrawPending has forgotten these changes, so whatever lies outside this expose needs a
        // paint of its own, or the screen would keep the old picture there.
        update(due - event->region());
    }
}

void TDrawWindow::SetShape(TCursorShape shape) {
    if (shape == shape_) {
        return;
    }
    shape_ = shape;
    setCursor(cursors_.at(shape));
}

void TDrawWindow::Capture(bool on) {
    if (on && isVisible()) {
        grabMouse();
    } else if (!on && mouseGrabber() == this) {
        // Releases only a grab this window holds, so that one taken by another widget stays.
        releaseMouse();
    }
}

void TDrawWindow::PostCommand(int command) {
    // Runs from the event loop, after the caller has returned.
    QTimer::singleShot(0, this, [this, command] { core_.Command(command); });
}

void TDrawWindow::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton:
            core_.LeftDown(MouseEvent(event));
            break;
        case Qt::RightButton:
            core_.RightDown(MouseEvent(event));
            break;
        case Qt::MiddleButton:
            core_.MiddleDown(MouseEvent(event));
            break;
        default:
            break;
    }
}

void TDrawWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        core_.LeftUp(MouseEvent(event));
        // The next drag may move other objects, so neither the still picture nor a refusal carries
        // over. Both are kept until the core has handled the release.
        layer_.Drop();
        layerRefused_ = false;
    }
}

void TDrawWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        core_.LeftDoubleClick(MouseEvent(event));
    } else if (event->button() == Qt::RightButton) {
        core_.RightDoubleClick(MouseEvent(event));
    }
}

void TDrawWindow::mouseMoveEvent(QMouseEvent* event) {
    core_.MouseMove(MouseEvent(event));
    // A drag step or a rubber band is seen while the mouse moves, not after it stops.
    ShowChanges();
}

void TDrawWindow::KeyDown(QKeyEvent* event) {
    // Keys without a virtual key code give 0 and are not passed to the core.
    if (const int key = VirtualKey(event->key())) {
        core_.KeyDown(key, KeyFlags(event->modifiers()));
    }
}

void TDrawWindow::KeyUp(QKeyEvent* event) {
    // Qt also sends releases while a held key repeats; the core sees only the real one.
    if (const int key = VirtualKey(event->key()); key != 0 && !event->isAutoRepeat()) {
        core_.KeyUp(key, KeyFlags(event->modifiers()));
    }
}

void TDrawWindow::keyPressEvent(QKeyEvent* event) {
    KeyDown(event);
}

void TDrawWindow::keyReleaseEvent(QKeyEvent* event) {
    KeyUp(event);
}
