/*
 * Draws the status bar and keeps it at the bottom of its parent. Texts and field positions live in
 * a TStatusFields; the setters here change it and then ask for the redraw the change needs. Most
 * changes use update() and are painted later, but a new field text is painted at once through
 * RepaintField, which marks the field in fieldToDraw_ for paintEvent. Without that mark paintEvent
 * draws the whole bar.
 */
#include "ui/status_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/qt_font.h"
#include "ui/pictures.h"

namespace {

const QColor kBackground(192, 192, 192);  // the light grey stock brush
const QColor kMidGrey(128, 128, 128);

QRect ToQRect(const TRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Lines leave out their end point, as the old line drawing did.
void Line(QPainter& painter, int x1, int y1, int x2, int y2) {
    // The step is -1, 0 or 1 in each direction. QPainter paints both end points, so the end is
    // pulled back by one step: from x = 0 to 10 paints pixels 0 to 9, and a line drawn leftwards
    // also loses its last pixel.
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    if (dx == 0 && dy == 0) {
        return;
    }
    painter.drawLine(x1, y1, x2 - dx, y2 - dy);
}

// Whole-pixel advances, as the old text output had: with fractional ones a letter pair can get
// a gap one pixel wider than the rest ("Zugm odus").
QFont BarFont(const TLogFont& font) {
    QFont f = FontFromLogFont(font);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A font needs a face to match and a size to draw at.
bool IsUsableFont(const TLogFont& font) {
    return !font.face.empty() && font.height != 0 && font.weight >= 0 && font.weight <= 1000;
}

}  // namespace

TLogFont TStatusBar::StatusBarFont() {
    TLogFont font;
    font.face = "Arial";
    font.height = 16;
    font.weight = 600;
    return font;
}

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent), font_(BarFont(StatusBarFont())), separator_(StatusBarSeparator()) {
    setObjectName("StatusBar");
    // Qt does not clear the background first, so paintEvent has to cover all the pixels it is
    // asked to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Leaves 4 pixels above and below the text, matching the margins in FieldRect. It must be set
    // before Place, which positions the bar by it.
    height_ = QFontMetrics(font_).height() + 8;
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
    Place();
}

void TStatusBar::Place() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        width_ = width();
        resize(width_, height_);
        return;
    }
    const QRect client = parent->rect();
    width_ = client.width();
    // QRect::bottom() is the last row inside, hence the + 1. In a parent 300 high, a bar 24 high
    // starts at 299 + 1 - 24 = 276.
    setGeometry(client.left(), client.bottom() + 1 - height_, client.width(), height_);
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        Place();
    }
    // The resize is only observed and goes on to the parent as usual.
    return QWidget::eventFilter(watched, event);
}

bool TStatusBar::SetFieldStart(int n, int x) {
    if (!fields_.SetFieldStart(n, x)) {
        return false;
    }
    update();
    return true;
}

bool TStatusBar::SetFieldText(int n, std::string_view text) {
    if (!fields_.SetFieldText(n, text)) {
        return false;
    }
    // In simple mode the text is stored without drawing; it shows once field mode returns.
    if (!fields_.IsSimpleMode()) {
        RepaintField(n);
    }
    return true;
}

bool TStatusBar::SetFont(const TLogFont& font) {
    if (!IsUsableFont(font)) {
        return false;
    }
    font_ = BarFont(font);
    update();
    return true;
}

bool TStatusBar::ClearFieldText(int n) {
    if (!fields_.ClearFieldText(n)) {
        return false;
    }
    if (!fields_.IsSimpleMode()) {
        // The whole bar is redrawn because a cleared field ends the run of painted fields, so the
        // texts after it disappear as well.
        update();
    }
    return true;
}

bool TStatusBar::CloseField(int n) {
    if (!fields_.CloseField(n)) {
        return false;
    }
    update();
    return true;
}

void TStatusBar::SetSimpleMode(bool on) {
    if (fields_.SetSimpleMode(on)) {
        update();
    }
}

// Reads the parent's width afresh, so the answer is right even before a pending resize has reached
// Place.
int TStatusBar::GetWidth() {
    if (parentWidget() != nullptr) {
        width_ = parentWidget()->rect().width();
    }
    return width_;
}

int TStatusBar::TextWidth(std::string_view text) const {
    return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
}

void TStatusBar::SetSimpleText(std::string_view text) {
    fields_.SetSimpleText(text);
    if (fields_.IsSimpleMode()) {
        update();
    }
}

void TStatusBar::ClearSimpleText() {
    fields_.ClearSimpleText();
    if (fields_.IsSimpleMode()) {
        update();
    }
}

// repaint() calls paintEvent before it returns, so the mark is set only around it. With update()
// the painting would come after the reset and the mark would be lost.
void TStatusBar::RepaintField(int n) {
    fieldToDraw_ = n;
    repaint(ToQRect(fields_.FieldRect(n, width_, height_)));
    fieldToDraw_ = 0;
}

void TStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    // The short way is taken only if the area to paint lies wholly inside the marked field. A
    // larger area needs the frame and the other fields too.
    if (fieldToDraw_ != 0 &&
        ToQRect(fields_.FieldRect(fieldToDraw_, width_, height_)).contains(event->rect())) {
        DrawField(painter, fieldToDraw_);
        return;
    }
    const int left = 0;
    const int top = 0;
    const int right = width();
    const int bottom = height();
    painter.fillRect(rect(), kBackground);

    painter.setPen(Qt::black);
    Line(painter, left, top, right, top);
    painter.setPen(Qt::white);
    Line(painter, left, top + 1, right - 1, top + 1);
    Line(painter, left + 3, bottom - 3, right - 1, bottom - 3);
    painter.setPen(kMidGrey);
    Line(painter, left + 1, bottom - 1, right, bottom - 1);
    Line(painter, right - 4, top + 3, left + 2, top + 3);

    for (int x : fields_.SeparatorXs(left, right)) {
        // The 18-row picture is drawn in two overlapping parts, rows 0 to 14 from the top and rows
        // 3 to 17 at the bottom. In a bar 24 high they cover rows 1 to 15 and 9 to 23; up to a
        // height of 31 no gap appears.
        painter.drawImage(x - 3, top + 1, separator_, 0, 0, 6, 15);
        painter.drawImage(x - 3, bottom - 15, separator_, 0, 3, 6, 15);
    }

    painter.setPen(Qt::black);
    if (fields_.IsSimpleMode()) {
        // drawText takes the baseline, so adding the ascent puts the top of the text at y = 4.
        painter.drawText(QPoint(12, 4 + QFontMetrics(font_).ascent()),
                         QString::fromStdString(fields_.SimpleText()));
        return;
    }
    const int run = fields_.TextFieldRun();
    for (int n = 1; n <= run; ++n) {
        DrawField(painter, n);
    }
    // A field set directly is drawn even when it does not follow on from field 1.
    if (fieldToDraw_ > run) {
        DrawField(painter, fieldToDraw_);
    }
}

// Field n must have a text, since the pointer is used unchecked; callers pass fields of the run or
// one just set. Filling the box first removes the old text, and save and restore keep this field's
// clipping from cutting off the next.
void TStatusBar::DrawField(QPainter& painter, int n) {
    const QRect box = ToQRect(fields_.FieldRect(n, width_, height_));
    painter.fillRect(box, kBackground);
    painter.save();
    painter.setClipRect(box);
    painter.drawText(QPoint(fields_.Start(n) + 6, 4 + QFontMetrics(font_).ascent()),
                     QString::fromStdString(*fields_.Text(n)));
    painter.restore();
}
