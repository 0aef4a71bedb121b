#pragma once
// A message box whose answers a test queues, recording every box shown and every beep.

#include <deque>
#include <string>
#include <vector>

#include "platform/messagebox.h"

class TQueuedBox : public TMessageBox {
  public:
    struct TShown {
        std::string text, caption;
        unsigned type;
    };

    // A box without a queued answer answers OK.
    int Show(const std::string& text, const std::string& caption, unsigned type) override {
        shown.push_back({text, caption, type});
        if (answers.empty()) {
            return IDOK;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }

    std::deque<int> answers;
    std::vector<TShown> shown;
    int beeps = 0;
};
