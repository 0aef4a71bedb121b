#pragma once
// The start-up of orthex-install: platform check, the script beside the program, the
// full-screen window and MAIN_DLG.

int RunInstallApp(int argc, char** argv);

// Shows text (as a message box when there is a visible display, always on stderr) and ends the
// program with exit code 1.
[[noreturn]] void InstallFatalExit(const char* text);
