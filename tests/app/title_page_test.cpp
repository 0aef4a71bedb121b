/*
 * Checks when the title page may close, once as the start-up page and once as opened by the
 * command. A hand-driven timer replaces the real one, so a test calls the tick itself and need not
 * wait four seconds.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/title_page.h"
#include "platform/messagebox.h"

namespace {

// Start points the test's variable at the stored callback, so a null pointer means the timer was
// never started. The variable must outlive the timer, and the pointer is good only while the page
// that owns the timer exists.
class TTickTimer : public TTimer {
  public:
    explicit TTickTimer(std::function<void()>*& tick) : tick_(tick) {}
    void Start(int intervalMs, std::function<void()> onTick) override {
        interval = intervalMs;
        onTick_ = std::move(onTick);
        tick_ = &onTick_;
    }
    void Stop() override { stopped = true; }
    bool IsActive() const override { return !stopped; }
    int interval = 0;
    bool stopped = false;

  private:
    std::function<void()>*& tick_;
    std::function<void()> onTick_;
};

QPushButton* Okay(TTitlePage& page) {
    return page.Control<QPushButton>(1);
}

TEST(TitlePage, AtStartUpItWaitsForTheStartUpWorkThenClosesAtTheNextTick) {
    std::function<void()>* tick = nullptr;
    auto timer = std::make_unique<TTickTimer>(tick);
    // Taken before the move, because timer is empty once the page owns it.
    TTickTimer* clock = timer.get();
    TTitlePage page(TDialogEnv{}, nullptr, 4000, std::move(timer));
    EXPECT_EQ(clock->interval, 4000);
    page.open();
    EXPECT_EQ(Okay(page)->text(), "Bitte warten...");

    // Click, Escape and tick all come before the check, so none of them may close a page that is
    // not ready.
    QTest::mouseClick(Okay(page), Qt::LeftButton);
    QTest::keyClick(&page, Qt::Key_Escape);
    ASSERT_NE(tick, nullptr);
    (*tick)();
    EXPECT_TRUE(page.isVisible());

    page.MakeReady();
    EXPECT_EQ(Okay(page)->text(), "Okay");
    (*tick)();
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(clock->stopped);
    EXPECT_EQ(page.result(), IDOK);
}

TEST(TitlePage, FromTheAboutCommandItClosesOnlyByItsButton) {
    std::function<void()>* tick = nullptr;
    TTitlePage page(TDialogEnv{}, nullptr, 0, std::make_unique<TTickTimer>(tick));
    // With an interval of 0 the page does not start its timer.
    EXPECT_EQ(tick, nullptr);
    page.open();
    EXPECT_EQ(Okay(page)->text(), "&Okay");
    EXPECT_NE(page.findChild<QWidget*>(TDialogBase::ControlName(10)), nullptr);
    QTest::mouseClick(Okay(page), Qt::LeftButton);
    EXPECT_FALSE(page.isVisible());
}

}  // namespace
