#pragma once
// The installation flow behind MAIN_DLG: the script's "Anwendung" values, and the steps that
// "Starten" runs (target directory, script tables, directories, copy, program items, final
// message).

#include <string>
#include <string_view>

#include "install/install_script.h"

class TInstallFront;

struct TInstallEnv {
    std::string home;        // the user's home directory; a drive prefix stands for it
    std::string windowsDir;  // the directory of symbol "W"; empty when unknown
};

class TInstaller {
  public:
    // sourceDir ends in '/'; iniPath is the script found there.
    TInstaller(TInstallFront& front, std::string sourceDir, std::string iniPath, TInstallEnv env);

    // Reads "Anwendung". False when the script is missing or broken; the program then ends
    // with ScriptFault().
    bool ReadScript();
    std::string_view ScriptFault() const;
    const TInstallApp& App() const { return app_; }
    // The text for box 104: the proposed directory as a path of this system.
    std::string ProposedDirectory() const;

    // "Starten". True when everything was installed and the final message shown; false when a
    // step failed and told the user why, so that the dialog stays open.
    bool RunInstallation(const std::string& directoryText);
    bool ItemCreated() const { return itemCreated_; }

  private:
    bool Fail(std::string_view text);
    std::string TargetDirectory(const std::string& directoryText);

    TInstallFront& front_;
    std::string sourceDir_;
    std::string iniPath_;
    TInstallEnv env_;
    TInstallApp app_;
    bool itemCreated_ = false;
};
