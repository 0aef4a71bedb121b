#pragma once
// Which toolbar button carries which command. The main window maps a released button to its
// command with it, and a menu profile hides the buttons of the commands it greys.

#include <cstdint>
#include <span>

struct TToolButtonCommand {
    std::int16_t page;
    std::int16_t button;  // 1-based on its page
    std::int16_t command;
    std::int16_t ctrlCommand;  // the command when Ctrl is held; 0 when the same
};

// Every button that starts a command; the help buttons are not among them.
std::span<const TToolButtonCommand> ToolButtonCommands();

// The row of the button that carries command, or null when no button does.
const TToolButtonCommand* ToolButtonOfCommand(int command);

// The command of a button, 0 when the button carries none.
int CommandOfToolButton(int page, int button, bool ctrl);

// The button that turns on the help cursor, per page; 0 for a page without one.
int HelpButtonOfPage(int page);
