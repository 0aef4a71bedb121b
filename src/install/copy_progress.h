#pragma once
// What the copy needs of its progress dialog COPY_METER.

#include <string>

class TCopyProgress {
  public:
    virtual ~TCopyProgress() = default;
    virtual void ShowPaths(const std::string& source, const std::string& target) = 0;
    // Only called for n > 0.
    virtual void AdvanceBar(long n) = 0;
    // Lets the front end handle pending events, among them a click on the cancel button.
    virtual void ProcessMessages() = 0;
    virtual bool CancelRequested() const = 0;
};
