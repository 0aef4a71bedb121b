#pragma once
// The toolbar along the top edge of the main window: four pages of picture buttons with tabs
// below them. It reports presses and releases to its parent, which turns them into commands,
// and shows a button's tip after the mouse has rested on it for one second.

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dc.h"
#include "platform/timer.h"
#include "ui/tool_bar_data.h"
#include "ui/tool_bar_page.h"

class TToolTip;

class TToolBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kTipDelayMs = 1000;
    // The report flag that the button under the mouse is down.
    static constexpr int kButtonDownFlag = 256;

    // Face "Arial", cell height 18, weight 700.
    static TLogFont TabFont();

    // The button size follows from the width of the screen: small below 800 pixels. The bar
    // places itself at the top of the parent and follows its size. Without a tip timer it
    // uses a Qt one.
    TToolBar(QWidget* parent, int screenWidth, std::unique_ptr<TTimer> tipTimer = nullptr);
    ~TToolBar() override;

    // The requests of the parent and the drawing window, each as its message did.
    int GetPage() const { return currentPage_; }
    // 0 when it switched; −1 for a page that does not exist or is already shown.
    int SetPage(int page);
    // Bit i − 1 of mask shows button i; a page that does not exist is left alone.
    void SetMask(int page, std::uint32_t mask);
    // Low word the last down button of the group on the current page (0 if none), high word
    // the current page.
    std::uint32_t GetSel(int group) const;
    int IsDown(int button, int page) const;
    // Bit 0 down, bit 1 default, bit 2 enabled; 0 when page is not the current one.
    int GetState(int button, int page) const;
    void PressButton(int button, int page);
    void ReleaseButton(int button, int page);
    void ShowGroup(int group);
    void HideGroup(int group);

    // The parent removes the tip when the mouse leaves the bar.
    void RemoveTip();
    bool IsTipShown() const;
    const TToolTip& Tip() const { return *tip_; }
    int TipButton() const { return tipButton_; }
    bool IsTipTimerWaiting() const { return tipTimer_->IsActive(); }
    int TipTimerButton() const { return tipTimerButton_; }

    const TToolBarHeader& Header() const { return header_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Page p, 1-based; p must exist.
    const TToolBarPage& Page(int p) const { return pages_[p - 1].buttons; }
    int TabHeight() const { return tabHeight_; }
    int BarHeight() const;
    // Where button b of the current page lies; empty when it is hidden or does not exist.
    QRect ButtonRect(int b) const;
    // The clickable part of the tab of page p.
    QRect TabRect(int p) const;
    // The picture button b of page p shows, pressed or not.
    QImage ButtonPicture(int p, int b, bool pressedLook) const;
    void Place();

  signals:
    // Each carries what its message carried: flags = the low byte of the mouse key flags plus
    // kButtonDownFlag, button 0 for none.
    void Pressed(int flags, int button, int page);   // UM_TB_PRESS
    void Released(int flags, int button, int page);  // UM_TB_RELEASE
    void RightClicked(int flags, QPoint position);   // UM_TB_RCLICK
    void RightReleased(int flags, QPoint position);  // UM_TB_RRELEASE
    void TabClicked(int page);                       // UM_TB_TAB

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TPageView {
        TToolBarPage buttons;
        QImage strip;
        QString title;
        int tabStart = 0;
        int tabEnd = 0;
    };

    TPageView& Current() { return pages_[currentPage_ - 1]; }
    const TPageView& Current() const { return pages_[currentPage_ - 1]; }
    int ButtonAt(QPoint position) const;
    int TabAt(QPoint position) const;
    void Press(int b);
    void Release(int b);
    void Redraw(const std::vector<int>& buttons);
    void TrackTip(QPoint position);
    void StartTipTimer(int b);
    void StopTipTimer();
    void OnTipTimer();
    void ShowTip(int b);
    void DrawOtherTab(QPainter& painter, const TPageView& page) const;
    void DrawCurrentTab(QPainter& painter) const;
    int StripTop() const;

    TToolBarHeader header_;
    std::vector<TPageView> pages_;
    int tabHeight_ = 1;
    int currentPage_ = 1;
    int pressedButton_ = 0;
    int tipButton_ = 0;
    int tipTimerButton_ = 0;
    QPoint lastMouse_{-1, -1};
    QFont tabFont_;
    std::unique_ptr<TTimer> tipTimer_;
    TToolTip* tip_;
};
