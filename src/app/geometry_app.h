#pragma once
// The application object "Orthex": finds its files, creates the main window and runs the
// message loop.

#include <QApplication>
#include <string>

#include "settings/startup_files.h"

class TGeometryApp : public QApplication {
  public:
    TGeometryApp(int& argc, char** argv);

    // The exit code: 0 after the main window closed, 1 after a fatal failure.
    int Run();

  private:
    std::string programPath_;
};

// The program's path from the first command-line item: made absolute against currentDir when
// it names a directory, otherwise the running file's own path.
std::string ProgramPathFromArgument(const std::string& argument, const std::string& currentDir,
                                    const std::string& runningFile);
