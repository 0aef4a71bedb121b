#pragma once
// Everything the installation flow asks of its front end, so that the flow runs without a
// window and tests can script every answer.

#include <memory>

#include "install/copy_progress.h"

class TMessageBox;
class TIconData;
class TProgramManager;

class TInstallFront {
  public:
    virtual ~TInstallFront() = default;
    virtual TMessageBox& Box() = 0;
    // COPY_METER, shown and with pending events handled; it closes when released.
    virtual std::unique_ptr<TCopyProgress> OpenCopyMeter(long total) = 0;
    // Runs ICON_DATA modally over an opened dialog; returns IDOK or IDCANCEL.
    virtual int RunIconData(TIconData& dialog) = 0;
    virtual TProgramManager& ProgramManager() = 0;
    virtual void ProcessMessages() = 0;
};
