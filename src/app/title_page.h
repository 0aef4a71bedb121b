#pragma once
// The title page TITELBLATT: the title picture with the program's name and version. With a
// delay it cannot be closed until the start-up work is done and then closes by itself at the
// next tick of its timer; without one it closes by its button.

#include <memory>

#include "platform/timer.h"
#include "ui/dialog_base.h"

class QPushButton;

class TTitlePage : public TDialogBase {
    Q_OBJECT

  public:
    // Message 200: the start-up work is done.
    static constexpr int kReadyMessage = 200;

    // delayMs 0: ready from the start. Without a timer a Qt one ticks.
    TTitlePage(const TDialogEnv& env, QWidget* parent, int delayMs,
               std::unique_ptr<TTimer> timer = nullptr);
    ~TTitlePage() override;

    void MakeReady();
    bool MayClose() const { return mayClose_; }

  protected:
    void ButtonPressed(int id) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Tick();

    std::unique_ptr<TTimer> timer_;
    QPushButton* okay_;
    bool mayClose_;
};
