/*
 * Draws a paged bar of picture buttons with tabs below, and turns mouse input into signals. The
 * constructor loads header, pages and picture strips, then lays out the tabs. Mouse events find a
 * button or tab by its rectangle, change the state kept in the current page's TToolBarPage, and
 * repaint just the buttons that page reports as changed. Tips run beside this: mouse moves start a
 * timer, and its callback shows the tip if the mouse is still on the same button. Most methods
 * work on Current(), which needs currentPage_ to name an existing page.
 */
#include "ui/tool_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <string>

#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_timer.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "ui/tool_tip.h"

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kGrey(128, 128, 128);

int KeyFlags(const QMouseEvent& event) {
    int flags = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= MK_MBUTTON;
    }
    if (event.modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    // Keeping to the low byte leaves bit 8 free, so callers can add kButtonDownFlag (256) without
    // a clash.
    return flags & 0xFF;
}

QString Title(int page) {
    return QString::fromStdString(LoadText(799 + page));
}

}  // namespace

TLogFont TToolBar::TabFont() {
    TLogFont font;
    font.face = "Arial";
    font.height = 18;
    font.weight = 700;
    return font;
}

TToolBar::TToolBar(QWidget* parent, int screenWidth, std::unique_ptr<TTimer> tipTimer)
    : QWidget(parent), tipTimer_(tipTimer ? std::move(tipTimer) : std::make_unique<TQtTimer>()) {
    setObjectName("ToolBar");
    // Qt does not clear the background with this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The header comes first because its page count and button size control how the pages and
    // strips are loaded.
    ReadToolBarHeader(ToolBarResource(ToolBarHeaderName(screenWidth)), header_);
    for (int p = 1; p <= header_.pageCount; ++p) {
        std::vector<TToolBarEntry> entries;
        ReadToolBarPage(ToolBarResource("DATA_TOOLBAR_" + std::to_string(p)), entries);
        pages_.push_back({TToolBarPage(std::move(entries), header_.buttonWidth),
                          ToolBarStrip(p, header_.buttonWidth, header_.buttonHeight), Title(p), 0,
                          0});
    }
    // With a single page there are no tabs, and tabHeight_ stays 1, which is the row for the black
    // line at the bottom.
    if (PageCount() > 1) {
        tabFont_ = FontFromLogFont(TabFont());
        const QFontMetrics metrics(tabFont_);
        tabHeight_ = metrics.height() + 3;
        // Titles start at x = 25 with 20 pixels between them: a first title 40 wide runs from 25
        // to 65, and the second starts at 85.
        int start = 25;
        for (TPageView& page : pages_) {
            page.tabStart = start;
            page.tabEnd = start + metrics.horizontalAdvance(page.title);
            start = page.tabEnd + 20;
        }
    }
    tip_ = new TToolTip(this);
    if (parent != nullptr) {
        // Watching the parent's events lets the bar follow its width without the parent having to
        // call Place.
        parent->installEventFilter(this);
    }
    Place();
}

TToolBar::~TToolBar() = default;

int TToolBar::BarHeight() const {
    return tabHeight_ + header_.buttonHeight + header_.topMargin + header_.bottomMargin;
}

int TToolBar::StripTop() const {
    return header_.topMargin + header_.buttonHeight + header_.bottomMargin;
}

void TToolBar::Place() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        resize(width(), BarHeight());
        return;
    }
    const QRect client = parent->rect();
    setGeometry(client.left(), client.top(), client.width(), BarHeight());
}

bool TToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        Place();
    }
    return QWidget::eventFilter(watched, event);
}

int TToolBar::SetPage(int page) {
    // This check also keeps currentPage_ in range, which Current() relies on, as it indexes pages_
    // unchecked.
    if (page < 1 || page > PageCount() || page == currentPage_) {
        return -1;
    }
    // The tip and the waiting timer refer to a button of the old page, so both end before the
    // switch.
    RemoveTip();
    StopTipTimer();
    currentPage_ = page;
    repaint();
    return 0;
}

void TToolBar::SetMask(int page, std::uint32_t mask) {
    if (page < 1 || page > PageCount()) {
        return;
    }
    pages_[page - 1].buttons.Layout(mask);
    if (page == currentPage_) {
        update();
    }
}

std::uint32_t TToolBar::GetSel(int group) const {
    const auto button = static_cast<std::uint32_t>(Current().buttons.DownInGroup(group));
    // Button 5 down on page 2 gives 0x00020005.
    return (button & 0xFFFF) | (static_cast<std::uint32_t>(currentPage_) << 16);
}

int TToolBar::IsDown(int button, int page) const {
    const TToolBarPage& buttons = Current().buttons;
    // Has comes before Button so that a number the page lacks gives 0 and is not looked up.
    return page == currentPage_ && buttons.Has(button) && buttons.Button(button).down ? 1 : 0;
}

int TToolBar::GetState(int button, int page) const {
    return page == currentPage_ ? Current().buttons.State(button) : 0;
}

void TToolBar::PressButton(int button, int page) {
    if (page == currentPage_) {
        Press(button);
    }
}

void TToolBar::ReleaseButton(int button, int page) {
    if (page == currentPage_) {
        Release(button);
    }
}

void TToolBar::ShowGroup(int group) {
    Redraw(Current().buttons.SetGroupEnabled(group, true));
}

void TToolBar::HideGroup(int group) {
    Redraw(Current().buttons.SetGroupEnabled(group, false));
}

void TToolBar::Press(int b) {
    const std::vector<int> changed = Current().buttons.Press(b);
    // An empty list means the press changed nothing, so pressedButton_ keeps its value.
    if (!changed.empty()) {
        pressedButton_ = b;
        Redraw(changed);
    }
}

void TToolBar::Release(int b) {
    const TToolBarPage& buttons = Current().buttons;
    // A button that is already up returns here, so a shown tip and its timer stay untouched.
    if (!buttons.Has(b) || !buttons.Button(b).down) {
        return;
    }
    RemoveTip();
    StopTipTimer();
    Redraw(Current().buttons.Release(b));
}

void TToolBar::Redraw(const std::vector<int>& buttons) {
    for (int b : buttons) {
        update(ButtonRect(b));
    }
}

QRect TToolBar::ButtonRect(int b) const {
    const TToolBarPage& buttons = Current().buttons;
    // The empty rectangle contains no point, so ButtonAt passes over hidden buttons, and Redraw's
    // update does nothing for them.
    if (!buttons.Has(b) || !buttons.Button(b).visible) {
        return {};
    }
    return QRect(buttons.Button(b).x, header_.topMargin, header_.buttonWidth, header_.buttonHeight);
}

QRect TToolBar::TabRect(int p) const {
    if (p < 1 || p > PageCount() || PageCount() < 2) {
        return {};
    }
    const TPageView& page = pages_[p - 1];
    const int top = StripTop();
    // The clickable part reaches 4 pixels past the title on both sides, the width of the drawn tab
    // at its lower edge. A title from 25 to 65 takes clicks from 21 to 69.
    return QRect(QPoint(page.tabStart - 4, top), QPoint(page.tabEnd + 4, BarHeight() - 1));
}

int TToolBar::ButtonAt(QPoint position) const {
    const TToolBarPage& buttons = Current().buttons;
    for (int b = 1; b <= buttons.Count(); ++b) {
        if (ButtonRect(b).contains(position)) {
            return b;
        }
    }
    return 0;
}

int TToolBar::TabAt(QPoint position) const {
    for (int p = 1; p <= PageCount(); ++p) {
        if (TabRect(p).contains(position)) {
            return p;
        }
    }
    return 0;
}

QImage TToolBar::ButtonPicture(int p, int b, bool pressedLook) const {
    const TPageView& page = pages_[p - 1];
    const int w = header_.buttonWidth;
    const int h = header_.buttonHeight;
    // Slot 0 of the strip holds the overlay, so button b starts at b * w: with buttons 24 wide,
    // button 3 starts at x = 72.
    QImage picture = page.strip.copy(b * w, 0, w, h);
    if (!pressedLook) {
        return picture;
    }
    if (!page.buttons.Button(b).overlay) {
        picture.invertPixels();
        return picture;
    }
    // The overlay picture is combined by exclusive or: where it is white the button inverts.
    const QImage overlay = page.strip.copy(0, 0, w, h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(overlay.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The exclusive or touches just the colour bits, and alpha is forced to opaque. White
            // in the mask turns 0xC0C0C0 into 0x3F3F3F, while black leaves it unchanged. Reading
            // the lines as QRgb requires strips with 32 bits per pixel.
            line[x] = 0xFF000000u | ((line[x] ^ mask[x]) & 0x00FFFFFFu);
        }
    }
    return picture;
}

void TToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (PageCount() > 1) {
        painter.setFont(tabFont_);
        // Neighbouring tabs overlap because their slopes reach 15 pixels past titles that are 20
        // apart. Drawing from last to first puts lower pages on top, and the current tab is drawn
        // last, over them all.
        for (int p = PageCount(); p >= 1; --p) {
            if (p != currentPage_) {
                DrawOtherTab(painter, pages_[p - 1]);
            }
        }
        DrawCurrentTab(painter);
    }
    if (PageCount() >= 1) {
        const TToolBarPage& buttons = Current().buttons;
        for (int b = 1; b <= buttons.Count(); ++b) {
            const TToolButton& button = buttons.Button(b);
            // A button that is down but disabled is drawn in its normal look.
            if (button.visible) {
                painter.drawImage(button.x, header_.topMargin,
                                  ButtonPicture(currentPage_, b, button.down && button.enabled));
            }
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TToolBar::DrawOtherTab(QPainter& painter, const TPageView& page) const {
    const int top = StripTop();
    // Tabs stop one row above the bottom to leave room for the black line that paintEvent draws
    // there.
    const int bottom = BarHeight() - 2;
    const QPoint corners[4] = {{page.tabStart - 15, top},
                               {page.tabEnd + 15, top},
                               {page.tabEnd + 4, bottom},
                               {page.tabStart - 4, bottom}};
    painter.setPen(Qt::black);
    painter.setBrush(kGrey);
    painter.drawPolygon(corners, 4);
    painter.setPen(Qt::white);
    // drawText takes the baseline, so the font's ascent is added to the top edge. The extra pixel
    // sets this title lower than the current tab's.
    painter.drawText(QPoint(page.tabStart, top + 1 + QFontMetrics(tabFont_).ascent()), page.title);
}

void TToolBar::DrawCurrentTab(QPainter& painter) const {
    const TPageView& page = Current();
    const int top = StripTop();
    const int bottom = BarHeight() - 2;
    const int right = width() - 1;
    // The order of the corners matters: the fill uses all eight, while the outline takes the last
    // six, from the right edge round the tab to the left edge.
    const QPoint outline[8] = {{0, 0},
                               {right, 0},
                               {right, top},
                               {page.tabEnd + 15, top},
                               {page.tabEnd + 4, bottom},
                               {page.tabStart - 4, bottom},
                               {page.tabStart - 15, top},
                               {0, top}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLightGrey);
    painter.drawPolygon(outline, 8);
    // Only the edge below the buttons and the tab's sides are outlined, so the tab stays open
    // towards its buttons.
    painter.setPen(Qt::black);
    painter.drawPolyline(&outline[2], 6);
    painter.drawText(QPoint(page.tabStart, top + QFontMetrics(tabFont_).ascent()), page.title);
}

void TToolBar::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    const int flags = KeyFlags(*event);
    if (event->button() == Qt::RightButton) {
        emit RightClicked(flags, position);
        return;
    }
    if (event->button() != Qt::LeftButton || PageCount() == 0) {
        return;
    }
    if (const int b = ButtonAt(position); b != 0) {
        RemoveTip();
        pressedButton_ = b;
        // A click toggles: a button that is down is released, one that is up is pressed.
        if (Current().buttons.Button(b).down) {
            Release(b);
        } else {
            Press(b);
        }
        // The state is read back after the change, so the signal reports what the page really did,
        // even if it refused the press.
        const bool down = Current().buttons.Button(b).down;
        emit Pressed(flags + (down ? kButtonDownFlag : 0), b, currentPage_);
        return;
    }
    if (const int t = TabAt(position); t != 0) {
        // The signal goes out before the switch, so a directly connected receiver still sees the
        // old page in GetPage. A click on the current tab is reported too, though SetPage then
        // does nothing.
        emit TabClicked(t);
        SetPage(t);
        return;
    }
    // A press beside the buttons and tabs is reported as button 0, without key flags.
    emit Pressed(0, 0, currentPage_);
}

void TToolBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    lastMouse_ = position;
    if (PageCount() == 0) {
        return;
    }
    // While the left button is held, sliding off the buttons releases the last pressed one, and
    // sliding onto another that is up presses it. No signal is sent here; mouseReleaseEvent
    // reports the button under the mouse at the end.
    if (event->buttons() & Qt::LeftButton) {
        const int b = ButtonAt(position);
        if (b == 0) {
            if (pressedButton_ != 0) {
                Release(pressedButton_);
            }
        } else if (b != pressedButton_ && !Current().buttons.Button(b).down) {
            Press(b);
        }
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        TrackTip(position);
    }
}

void TToolBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    const int flags = KeyFlags(*event);
    if (event->button() == Qt::RightButton) {
        emit RightReleased(flags, position);
        return;
    }
    if (event->button() != Qt::LeftButton || PageCount() == 0) {
        return;
    }
    const int b = ButtonAt(position);
    const bool down = b != 0 && Current().buttons.Button(b).down;
    pressedButton_ = 0;
    emit Released(flags + (down ? kButtonDownFlag : 0), b, currentPage_);
}

void TToolBar::leaveEvent(QEvent* event) {
    // This point lies outside rect(), so a timer still running after the mouse has left shows no
    // tip.
    lastMouse_ = QPoint(-1, -1);
    RemoveTip();
    QWidget::leaveEvent(event);
}

void TToolBar::TrackTip(QPoint position) {
    const int b = ButtonAt(position);
    // Once a tip is open, moving to another button switches it at once, without a new delay.
    if (IsTipShown() && !tipTimer_->IsActive()) {
        if (b == 0) {
            RemoveTip();
        } else if (b != tipButton_) {
            ShowTip(b);
        }
        return;
    }
    if (IsTipShown()) {
        return;
    }
    if (b == 0 || Current().buttons.Button(b).down) {
        StopTipTimer();
    } else if (!tipTimer_->IsActive() || b != tipTimerButton_) {
        StartTipTimer(b);
    }
}

void TToolBar::StartTipTimer(int b) {
    tipTimerButton_ = b;
    tipTimer_->Start(kTipDelayMs, [this] { OnTipTimer(); });
}

void TToolBar::StopTipTimer() {
    tipTimer_->Stop();
    tipTimerButton_ = 0;
}

void TToolBar::OnTipTimer() {
    // The number is copied first because StopTipTimer resets it to 0.
    const int b = tipTimerButton_;
    StopTipTimer();
    if (b != 0 && rect().contains(lastMouse_) && ButtonAt(lastMouse_) == b) {
        ShowTip(b);
    }
}

void TToolBar::ShowTip(int b) {
    // Button 5 on page 2 reads text 1205. A text of length 1 or less counts as no tip.
    const std::string text = LoadText(1000 + 100 * currentPage_ + b);
    if (Utf8Length(text) <= 1) {
        return;
    }
    const QRect button = ButtonRect(b);
    // The anchor lies two thirds across the button: one 32 wide at x = 40 gives 40 + 21 = 61.
    const QPoint anchor(button.x() + (2 * header_.buttonWidth) / 3, header_.buttonHeight / 2);
    tipButton_ = b;
    tip_->Show(mapToGlobal(anchor), text);
}

void TToolBar::RemoveTip() {
    tip_->Remove();
    tipButton_ = 0;
}

bool TToolBar::IsTipShown() const {
    return tip_->IsShown();
}
