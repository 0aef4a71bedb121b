/*
 * Runs TToolBar as a real child widget, feeds it mouse input and checks its signals, button
 * states, painted pixels and tips. The fixture collects the Pressed and Released reports in two
 * lists, and Take empties a list so that the next step sees only its own report. Tips depend on a
 * timer that the bar owns, while its state sits in a TipClock shared with the test, which decides
 * when the wait is over. The final test uses the bar's built-in timer and the event loop instead.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/mouse.h"

#include "platform/messages.h"
#include "ui/tool_bar.h"
#include "ui/tool_tip.h"

namespace {

// Added to the mouse and key flags of a report when the button is down; its absence on a named
// button means the press let it go.
constexpr int kDown = TToolBar::kButtonDownFlag;

// Bit b - 1 stands for button b, so AllBut({2, 3}) clears bits 1 and 2.
std::uint32_t AllBut(std::initializer_list<int> hidden) {
    std::uint32_t mask = 0xFFFFFFFF;
    for (int b : hidden) {
        mask &= ~(std::uint32_t{1} << (b - 1));
    }
    return mask;
}

// One report: flags, button, page.
struct TReport {
    int flags;
    // 0 when the event hit no button; real buttons count from 1.
    int button;
    int page;
    friend bool operator==(const TReport&, const TReport&) = default;
};

// The one report made since the last one was taken.
TReport Take(std::vector<TReport>& reports) {
    // EXPECT records a wrong count without leaving, as ASSERT cannot be used in a function
    // returning a value. The -1 values below match no report the tests expect, and the list is
    // cleared so the error does not spill into the next step.
    EXPECT_EQ(reports.size(), 1u);
    if (reports.size() != 1) {
        reports.clear();
        return {-1, -1, -1};
    }
    const TReport r = reports.front();
    reports.clear();
    return r;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TReport.
void PrintTo(const TReport& r, std::ostream* os) {
    *os << "{" << r.flags << ", " << r.button << ", " << r.page << "}";
}

// A tip timer that ticks when the test says so.
struct TipClock {
    bool active = false;
    int intervalMs = 0;
    // Tells a restarted wait from one that simply went on, which active alone cannot show.
    int starts = 0;
    std::function<void()> tick;
};

// The bar takes sole ownership of the timer, so the test keeps no pointer to it and watches the
// shared clock instead, which stays valid even after the bar is gone.
class FakeTimer : public TTimer {
  public:
    explicit FakeTimer(std::shared_ptr<TipClock> clock) : clock_(std::move(clock)) {}
    // A start during a running wait replaces the callback and is counted again.
    void Start(int intervalMs, std::function<void()> onTick) override {
        clock_->active = true;
        clock_->intervalMs = intervalMs;
        clock_->tick = std::move(onTick);
        ++clock_->starts;
    }
    // The callback stays stored; ToolBarTest::Tick therefore checks active before it runs it.
    void Stop() override { clock_->active = false; }
    bool IsActive() const override { return clock_->active; }

  private:
    std::shared_ptr<TipClock> clock_;
};

class ToolBarTest : public ::testing::Test {
  protected:
    void SetUp() override { Create(1024); }

    // May be called again within a test for another screen width. Replacing parent deletes the old
    // bar with it, so bar and mouse must both be set anew before they are used.
    void Create(int screenWidth) {
        parent = std::make_unique<QWidget>();
        parent->resize(900, 400);
        clock = std::make_shared<TipClock>();
        // A plain pointer, because the parent widget owns the bar as its child.
        bar = new TToolBar(parent.get(), screenWidth, std::make_unique<FakeTimer>(clock));
        ASSERT_TRUE(ShowAndSettle(*parent));
        mouse = std::make_unique<TestMouse>(bar);
        // Drops reports that a previous bar may have left.
        pressed.clear();
        released.clear();
        QObject::connect(bar, &TToolBar::Pressed, bar, [this](int flags, int button, int page) {
            pressed.push_back({flags, button, page});
        });
        QObject::connect(bar, &TToolBar::Released, bar, [this](int flags, int button, int page) {
            released.push_back({flags, button, page});
        });
    }

    QPoint At(int b) const { return bar->ButtonRect(b).center(); }
    // Lies in the button row but near the right edge: on page 1 the last button ends at 534 + 32 =
    // 566, well short of the 900 pixel width.
    QPoint Empty() const { return QPoint(bar->width() - 5, bar->Header().topMargin + 5); }

    void Click(int b) { mouse->Click(At(b)); }
    void Hover(QPoint p) { mouse->Move(p); }
    // The second of rest is over.
    void Tick() {
        ASSERT_TRUE(clock->active);
        // Runs a copy, because the callback may start the timer again and so replace the stored
        // function while it is executing.
        const auto tick = clock->tick;
        tick();
    }

    std::unique_ptr<QWidget> parent;
    TToolBar* bar = nullptr;
    std::shared_ptr<TipClock> clock;
    std::unique_ptr<TestMouse> mouse;
    std::vector<TReport> pressed;
    std::vector<TReport> released;
};

}  // namespace

TEST_F(ToolBarTest, SitsAtTheTopWithItsSizeFromTheScreenWidth) {
    EXPECT_EQ(bar->objectName(), "ToolBar");
    EXPECT_EQ(bar->Header().buttonWidth, 32);
    // Top margin, button and bottom margin, with the tabs below them.
    EXPECT_EQ(bar->height(), 4 + 32 + 4 + bar->TabHeight());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 900, bar->height()));
    // The bar follows the parent's width without being resized itself.
    parent->resize(700, 300);
    EXPECT_EQ(bar->width(), 700);

    Create(640);
    EXPECT_EQ(bar->Header().buttonWidth, 24);
    EXPECT_EQ(bar->Header().buttonHeight, 24);
    EXPECT_EQ(bar->height(), 3 + 24 + 3 + bar->TabHeight());
    // First gap 8, one 24 pixel button and the gap of 2 put button 2 at 34.
    EXPECT_EQ(bar->ButtonRect(2), QRect(8 + 24 + 2, 3, 24, 24));
}

TEST_F(ToolBarTest, PressAndReleaseOverAButtonReportIt) {
    mouse->Press(At(7));
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON + kDown, 7, 1}));
    EXPECT_EQ(bar->IsDown(7, 1), 1);
    mouse->Release(At(7));
    // The mouse button is already up at this point, so MK_LBUTTON is gone and only the down flag
    // remains.
    EXPECT_EQ(Take(released), (TReport{kDown, 7, 1}));
    EXPECT_EQ(bar->IsDown(7, 1), 1) << "stays down while its command runs";

    // The key flags go along; the parent picks the command by them.
    bar->ReleaseButton(7, 1);
    mouse->Press(At(9), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON + MK_SHIFT + MK_CONTROL + kDown, 9, 1}));
    // Shift is let go before the mouse, so the release carries Control alone: key flags are taken
    // at each event, not remembered from the press.
    mouse->Release(At(9), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Take(released), (TReport{MK_CONTROL + kDown, 9, 1}));
}

TEST_F(ToolBarTest, ReleasingOutsideTheButtonReportsTheCancel) {
    mouse->Press(At(7));
    pressed.clear();
    mouse->Move(Empty());
    EXPECT_EQ(bar->IsDown(7, 1), 0) << "sliding off lets the button go";
    mouse->Release(Empty());
    // A cancelled press names neither flags nor button, only the page.
    EXPECT_EQ(Take(released), (TReport{0, 0, 1}));

    // Released outside the bar altogether, the mouse is still the bar's.
    mouse->Press(At(7));
    mouse->Move(QPoint(At(7).x(), bar->height() + 100));
    // The release arrives although the pointer is far below the bar, because the bar holds the
    // mouse from press to release.
    mouse->Release(QPoint(At(7).x(), bar->height() + 100));
    EXPECT_EQ(Take(released), (TReport{0, 0, 1}));
    EXPECT_EQ(bar->IsDown(7, 1), 0);
}

TEST_F(ToolBarTest, PressingADownButtonAgainReportsTheCancel) {
    // A full click leaves the button down, which is the starting point for the second press.
    Click(7);
    pressed.clear();
    released.clear();
    mouse->Press(At(7));
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON, 7, 1}));
    EXPECT_EQ(bar->IsDown(7, 1), 0);
    mouse->Release(At(7));
    // Still names button 7, unlike sliding off, which reports button 0; the missing down flag
    // marks the cancel.
    EXPECT_EQ(Take(released), (TReport{0, 7, 1}));
}

TEST_F(ToolBarTest, SlidingAcrossTheBarMovesThePress) {
    mouse->Press(At(7));
    mouse->Move(At(8));
    EXPECT_EQ(bar->IsDown(7, 1), 0);
    EXPECT_EQ(bar->IsDown(8, 1), 1);
    mouse->Release(At(8));
    // The release belongs to the button under the mouse, not to the one where the press began.
    EXPECT_EQ(Take(released), (TReport{kDown, 8, 1}));
}

TEST_F(ToolBarTest, PressBesideTheButtonsReportsNoButton) {
    mouse->Press(Empty());
    // Flags are 0 even though the left button is held: beside the buttons MK_LBUTTON is left out
    // as well.
    EXPECT_EQ(Take(pressed), (TReport{0, 0, 1}));
}

TEST_F(ToolBarTest, RightButtonReportsFlagsAndPosition) {
    std::vector<std::pair<int, QPoint>> down;
    std::vector<std::pair<int, QPoint>> up;
    QObject::connect(bar, &TToolBar::RightClicked, bar, [&](int flags, QPoint at) {
        down.push_back({flags, at});
    });
    QObject::connect(bar, &TToolBar::RightReleased, bar, [&](int flags, QPoint at) {
        up.push_back({flags, at});
    });
    mouse->Press(At(3), Qt::RightButton, Qt::ShiftModifier);
    mouse->Release(At(3), Qt::RightButton);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].first, MK_RBUTTON + MK_SHIFT);
    EXPECT_EQ(down[0].second, At(3));
    ASSERT_EQ(up.size(), 1u);
    // Neither the right button nor Shift is held at the release, so no flag is left.
    EXPECT_EQ(up[0].first, 0);
    // The right button is reported by its own signals and must not press anything.
    EXPECT_EQ(static_cast<int>(pressed.size()), 0);
    EXPECT_EQ(bar->IsDown(3, 1), 0);
}

TEST_F(ToolBarTest, PageThreeKeepsOneChoicePerGroup) {
    EXPECT_EQ(bar->SetPage(3), 0);
    // GetSel packs the page into the high 16 bits and the down button into the low ones: page 3
    // with button 3 is 196608 + 3.
    EXPECT_EQ(bar->GetSel(2), (3u << 16) | 3);
    EXPECT_EQ(bar->GetSel(3), (3u << 16) | 7);
    EXPECT_EQ(bar->GetSel(4), (3u << 16) | 9);

    Click(2);
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON + kDown, 2, 3}));
    EXPECT_EQ(bar->GetSel(2), (3u << 16) | 2);
    EXPECT_EQ(bar->IsDown(3, 3), 0);

    Click(2);
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON, 2, 3}));
    EXPECT_EQ(bar->GetSel(2), (3u << 16) | 3) << "the default goes down again";

    Click(14);
    EXPECT_EQ(bar->GetSel(4), (3u << 16) | 14);
    EXPECT_EQ(bar->GetSel(2), (3u << 16) | 3) << "groups are independent";
    // 1 is down, 2 the group's default and 4 enabled, so 14 is a chosen button and 9 a default
    // that is up.
    EXPECT_EQ(bar->GetState(14, 3), 1 | 4);
    EXPECT_EQ(bar->GetState(9, 3), 2 | 4);
}

TEST_F(ToolBarTest, RequestsForAnotherPageDoNothing) {
    EXPECT_EQ(bar->GetPage(), 1);
    // Page 1 is showing, so this request for page 3 is dropped rather than kept for later; the
    // selection after the switch proves it.
    bar->PressButton(2, 3);
    bar->SetPage(3);
    EXPECT_EQ(bar->GetSel(2), (3u << 16) | 3);
    // Button 3 is down on page 3, but a query naming page 1 gets 0 because that page is not
    // current.
    EXPECT_EQ(bar->IsDown(3, 1), 0);
    EXPECT_EQ(bar->GetState(3, 1), 0);
    EXPECT_EQ(bar->IsDown(3, 3), 1);
    bar->PressButton(2, 3);
    EXPECT_EQ(bar->IsDown(2, 3), 1);
    bar->ReleaseButton(2, 1);
    EXPECT_EQ(bar->IsDown(2, 3), 1);
    bar->ReleaseButton(2, 3);
    EXPECT_EQ(bar->IsDown(3, 3), 1);
}

TEST_F(ToolBarTest, TabsSwitchPagesAfterReportingTheClick) {
    std::vector<int> tabs;
    int pageAtReport = 0;
    QObject::connect(bar, &TToolBar::TabClicked, bar, [&](int page) {
        tabs.push_back(page);
        // Read inside the handler, as the page has already changed by the time the click returns.
        pageAtReport = bar->GetPage();
    });
    mouse->Click(bar->TabRect(4).center());
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0], 4);
    EXPECT_EQ(pageAtReport, 1) << "the parent still sees the old page";
    EXPECT_EQ(bar->GetPage(), 4);
    EXPECT_EQ(static_cast<int>(pressed.size()), 0);

    mouse->Click(bar->TabRect(4).center());
    EXPECT_EQ(tabs.size(), 2u) << "the current tab reports too";
    EXPECT_EQ(bar->GetPage(), 4);
}

TEST_F(ToolBarTest, SetPageRefusesPagesItCannotSwitchTo) {
    // 5, 0 and -1 are no pages of the bar, and 1 is refused because it is already showing.
    for (int page : {5, 0, -1, 1}) {
        EXPECT_EQ(bar->SetPage(page), -1) << page;
        EXPECT_EQ(bar->GetPage(), 1) << page;
    }
    EXPECT_EQ(bar->SetPage(4), 0);
    EXPECT_EQ(bar->SetPage(4), -1);
    EXPECT_EQ(bar->GetPage(), 4);
}

TEST_F(ToolBarTest, MaskMovesButtonsIntoTheLargestGap) {
    bar->SetMask(1, AllBut({2, 3}));
    // A hidden button has an empty rectangle, so At() gives no usable click position for it.
    EXPECT_TRUE(bar->ButtonRect(2).isEmpty());
    EXPECT_EQ(bar->ButtonRect(4).x(), 8 + 32 + 16);
    // A click where button 2 was finds no button; a click on button 4's new place does.
    mouse->Press(QPoint(8 + 32 + 8, 20));
    // x = 48 was inside button 2 (42 to 73) and now falls into the gap between button 1, which
    // ends at 40, and button 4 at 56.
    EXPECT_EQ(Take(pressed), (TReport{0, 0, 1}));
    mouse->Release(QPoint(8 + 32 + 8, 20));
    mouse->Press(At(4));
    EXPECT_EQ(Take(pressed), (TReport{MK_LBUTTON + kDown, 4, 1}));
    mouse->Release(At(4));

    // Pages beyond the bar's are left alone, as profiles send masks for ten pages.
    bar->SetMask(7, 0);
    bar->SetMask(0, 0);
    // The full mask brings the hidden buttons back with their own gaps, button 2 at 42 again.
    bar->SetMask(1, 0xFFFFFFFF);
    EXPECT_EQ(bar->ButtonRect(2).x(), 8 + 32 + 2);
}

TEST_F(ToolBarTest, PressedLookByInversionOrOverlay) {
    const auto pixel = [&](int b, int dx, int dy) {
        // Grabs the bar anew for each pixel, so every check sees the painting after the latest
        // change.
        const QImage image = bar->grab().toImage();
        return image.pixelColor(bar->ButtonRect(b).topLeft() + QPoint(dx, dy));
    };
    // A command button inverts: its white corner turns black while it is down.
    EXPECT_EQ(pixel(7, 1, 1), QColor(Qt::white));
    bar->PressButton(7, 1);
    EXPECT_EQ(pixel(7, 1, 1), QColor(Qt::black));

    // A colour button gets a frame from the overlay picture; its colour stays in the middle.
    bar->SetPage(3);
    // Button 9 is its group's default and therefore down as soon as page 3 appears; 10 is up and
    // shows its white corner.
    EXPECT_EQ(pixel(9, 1, 1), QColor(Qt::black));
    EXPECT_EQ(pixel(10, 1, 1), QColor(Qt::white));
    bar->PressButton(11, 3);
    EXPECT_EQ(pixel(11, 1, 1), QColor(Qt::black));
    EXPECT_EQ(pixel(11, 16, 16), QColor(255, 0, 0));
    EXPECT_EQ(pixel(9, 1, 1), QColor(Qt::white)) << "released by its group";

    // A hidden group keeps its choice but shows it with the normal picture.
    bar->HideGroup(4);
    EXPECT_EQ(pixel(11, 1, 1), QColor(Qt::white));
    // The low 16 bits hold the button; the page above them is masked off.
    EXPECT_EQ(bar->GetSel(4) & 0xFFFF, 11u);
    // Only the down bit is left: 11 is not the default, and hiding the group took the enabled bit
    // 4.
    EXPECT_EQ(bar->GetState(11, 3), 1);
    bar->ShowGroup(4);
    EXPECT_EQ(pixel(11, 1, 1), QColor(Qt::black));
}

TEST_F(ToolBarTest, TipWaitsOneSecondOnTheSameButton) {
    Hover(At(7));
    EXPECT_TRUE(bar->IsTipTimerWaiting());
    EXPECT_EQ(clock->intervalMs, 1000);
    EXPECT_EQ(bar->TipTimerButton(), 7);
    Hover(At(7) + QPoint(3, 3));
    EXPECT_EQ(clock->starts, 1) << "moving on the same button keeps the wait";
    EXPECT_FALSE(bar->IsTipShown()) << "no tip before the second is over";

    // Moving on to the next button restarts the wait for that button.
    Hover(At(8));
    EXPECT_EQ(clock->starts, 2);
    EXPECT_EQ(bar->TipTimerButton(), 8);
    Tick();
    // The fake clock does not stop by itself, so the bar must have stopped the timer in its tick.
    EXPECT_FALSE(bar->IsTipTimerWaiting());
    ASSERT_TRUE(bar->IsTipShown());
    EXPECT_EQ(bar->TipButton(), 8);
    EXPECT_EQ(bar->Tip().Text(), "Objekt verstecken / anzeigen");

    // With a tip on screen, the next button's tip follows at once and leaving removes it.
    Hover(At(9));
    // No Tick() in between: while a tip is showing, the next one skips the wait.
    EXPECT_EQ(bar->TipButton(), 9);
    EXPECT_EQ(bar->Tip().Text(), "Objekt löschen");
    Hover(Empty());
    EXPECT_FALSE(bar->IsTipShown());
}

TEST_F(ToolBarTest, TipTimerShowsNothingWhenTheMouseHasMovedOn) {
    Hover(At(7));
    Hover(Empty());
    EXPECT_FALSE(bar->IsTipTimerWaiting()) << "stopped beside the buttons";

    // The mouse leaves the bar while the timer waits.
    Hover(At(7));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    // Tick() requires a running timer, so the wait survives the leave event, and it is the tick
    // that must find the mouse gone.
    Tick();
    EXPECT_FALSE(bar->IsTipShown());

    // A down button is skipped before any wait begins, so no timer is started.
    bar->PressButton(10, 1);
    Hover(At(10));
    EXPECT_FALSE(bar->IsTipTimerWaiting()) << "a down button shows no tip";
}

TEST_F(ToolBarTest, PressingRemovesTheTip) {
    Hover(At(3));
    // Puts a tip on screen first, otherwise its absence after the press would prove nothing.
    Tick();
    ASSERT_TRUE(bar->IsTipShown());
    mouse->Press(At(3));
    EXPECT_FALSE(bar->IsTipShown());
    mouse->Release(At(3));
}

TEST_F(ToolBarTest, PageThreeHasATipOnlyForItsHelpButton) {
    bar->SetPage(3);
    for (int b = 1; b <= 16; ++b) {
        Hover(At(b));
        // The preselected buttons are down and wait for no tip at all.
        const bool down = b == 3 || b == 7 || b == 9;
        // Distinguishes two reasons for no tip: down buttons start no wait, while the others wait
        // and then have nothing to show.
        ASSERT_EQ(bar->IsTipTimerWaiting(), !down) << b;
        if (!down) {
            Tick();
        }
        EXPECT_FALSE(bar->IsTipShown()) << b;
    }
    Hover(At(17));
    Tick();
    ASSERT_TRUE(bar->IsTipShown());
    EXPECT_EQ(bar->Tip().Text(), "Hilfe zu Form && Farbe");
}

TEST_F(ToolBarTest, TipBalloonPointsAtTheButton) {
    Hover(At(2));
    Tick();
    ASSERT_TRUE(bar->IsTipShown());
    const QRect balloon = bar->Tip().geometry();
    // Two thirds across the button, 2 * 32 / 3 = 21 pixels from its left edge, and 16 pixels below
    // the top of the bar. Button 2 stands at 42, so the anchor is at x = 63.
    const QPoint anchor = bar->mapToGlobal(QPoint(bar->ButtonRect(2).x() + 2 * 32 / 3, 32 / 2));
    EXPECT_EQ(balloon.left(), anchor.x());
    // QRect::bottom() is the last row inside, so + 1 gives the edge that touches the anchor.
    EXPECT_EQ(balloon.bottom() + 1, anchor.y());
    const QImage image = bar->findChild<TToolTip*>()->grab().toImage();
    // The pointer's tip at the bottom left, the balloon's yellow inside.
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 5, 3), QColor(255, 255, 63));
}

TEST_F(ToolBarTest, TipAppearsAfterOneSecondOfRest) {
    // The program's own timer, run by the event loop.
    bar = new TToolBar(parent.get(), 1024);
    // The mouse must be rebuilt for the new bar; the fixture's signal connections stay with the
    // first one, so pressed and released record nothing here.
    mouse = std::make_unique<TestMouse>(bar);
    Hover(At(5));
    // Returns as soon as the tip is shown; 3000 ms is only the limit, leaving room beyond the
    // one-second wait on a slow machine.
    EXPECT_TRUE(ProcessEventsUntil([&] { return bar->IsTipShown(); }, 3000));
    EXPECT_EQ(bar->Tip().Text(), "Einen Konstruktionsschritt zurück");
}
