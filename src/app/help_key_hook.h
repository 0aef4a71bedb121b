#pragma once
// F1 in the windows the platform builds (message boxes, the print abort dialog): the program's own
// dialogs answer F1 themselves, these ask for the help of the running command through the hook.

#include <QObject>
#include <functional>

class THelpKeyHook : public QObject {
  public:
    // Installs itself on the application; requestHelp shows the topic of the command mode.
    explicit THelpKeyHook(std::function<void()> requestHelp, QObject* parent = nullptr);
    ~THelpKeyHook() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> requestHelp_;
};
