#pragma once
// The program manager on the freedesktop menu: a group is a submenu (an entry in
// desktop-directories below the data home and a menu file merged into the applications menu
// below the config home), an item is a .desktop file in the group's folder of applications/.
// Without the data home's applications folder there is no program manager. The groups offered
// are the submenus of the user's and the system's data folders.

#include <optional>
#include <string>
#include <vector>

#include "install/program_manager.h"

class TDesktopProgramManager : public TProgramManager {
  public:
    // dataHome, configHome and systemDataDirs as $XDG_DATA_HOME, $XDG_CONFIG_HOME and
    // $XDG_DATA_DIRS (or their defaults).
    TDesktopProgramManager(std::string dataHome, std::string configHome,
                           std::vector<std::string> systemDataDirs = {});

    bool Available() const override;
    std::vector<std::string> Groups() const override;
    bool Execute(const std::string& command) override;

    // The Exec value for a command line: the program and the rest as one argument (or the
    // whole line as the program when it names an existing file), each quoted, so that blanks
    // in a path cannot split it into further arguments.
    static std::optional<std::string> ExecLine(const std::string& commandLine);

  private:
    struct TGroup {
        std::string id;  // file name of its directory entry without ".directory"
        std::string name;
    };
    std::vector<TGroup> ReadGroups() const;
    std::optional<TGroup> FindGroup(const std::string& name) const;
    bool CreateGroup(const std::string& name);
    bool EnsureMenu(const TGroup& group) const;
    bool AddItem(const std::string& commandLine, const std::string& title) const;

    std::string dataHome_;
    std::string configHome_;
    std::vector<std::string> systemDataDirs_;
    std::optional<TGroup> current_;
};
