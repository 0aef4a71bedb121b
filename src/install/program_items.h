#pragma once
// Program items for the installed files, created through the program manager service.

#include <string>
#include <vector>

#include "install/install_script.h"

class TInstallFront;
class TProgramManager;

// The command line of a row's item: the opener, a blank and the file's full path, or the
// full path alone.
std::string ItemCommandLine(const TInstallFile& row);

// Sends CreateGroup, ShowGroup and AddItem; stops at the first command that fails.
bool CreateProgramItem(TProgramManager& manager, const std::string& group,
                       const std::string& commandLine, const std::string& title);

// Runs ICON_DATA. noGroupStep becomes true when there are no groups (the user then gets a
// hint instead of the dialog). Returns whether the dialog ended with OK.
bool CreateProgramItems(TInstallFront& front, const std::vector<TInstallFile>& files,
                        const std::string& productName, bool& noGroupStep);
