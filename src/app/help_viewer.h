#pragma once
// The help window: shows topics of the help file as rich text with links between them.

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/help.h"
#include "platform/help_file.h"

class QPushButton;
class QTextBrowser;
class QUrl;

class THelpViewer : public QWidget, public THelp {
  public:
    // The file is read anew for every topic shown, so edits on disk show at once.
    explicit THelpViewer(std::string helpPath, QWidget* parent = nullptr);

    bool ShowTopic(int context) override;
    bool ShowContents() override;
    bool ShowHelpOnHelp() override;
    bool Quit() override;

    // The topic on screen, or -1 when none has been shown since the last Quit.
    int CurrentTopic() const { return current_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // In front, with the focus, on the screen; over a modal window it becomes that window's
    // child, since the modal window blocks every other one.
    void ComeToFront();
    // Back to the window that made it, once the modal window it helped with goes away.
    void ReturnHome();
    // Reads the file and shows the topic; false (and nothing changes) when either is missing.
    bool Open(int context);
    void FollowLink(const QUrl& link);
    void GoBack();

    QWidget* home_;
    std::string path_;
    std::vector<int> history_;
    int current_ = -1;
    QTextBrowser* text_;
    QPushButton* contents_;
    QPushButton* back_;
};
