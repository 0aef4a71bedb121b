/*
 * Maps toolbar buttons to commands and back by searching constant tables from the top. Help
 * buttons stand in a table of their own, so CommandOfToolButton gives 0 for them and
 * HelpButtonOfPage has to be asked instead.
 */
#include "settings/toolbar_commands.h"

namespace {

const TToolButtonCommand table[] = {
    {1, 1, 101, 0},  {1, 2, 102, 0},   {1, 3, 103, 0},  {1, 4, 106, 0},  {1, 5, 203, 0},
    {1, 6, 204, 0},  {1, 7, 113, 0},   {1, 8, 112, 0},  {1, 9, 114, 0},  {1, 10, 158, 0},
    {1, 11, 159, 0}, {1, 12, 152, 0},  {1, 13, 153, 0}, {2, 1, 121, 0},  {2, 2, 149, 0},
    {2, 3, 109, 0},  {2, 4, 132, 0},   {2, 5, 134, 0},  {2, 6, 133, 0},  {2, 7, 122, 0},
    {2, 8, 128, 0},  {2, 9, 125, 131}, {2, 10, 126, 0}, {2, 11, 123, 0}, {2, 12, 138, 0},
    {2, 13, 137, 0}, {2, 14, 135, 0},  {2, 15, 136, 0}, {2, 16, 139, 0}, {2, 17, 127, 0},
    {2, 18, 124, 0}, {2, 19, 129, 0},  {4, 1, 241, 0},  {4, 2, 242, 0},  {4, 3, 244, 0},
    {4, 4, 243, 0},  {4, 5, 156, 89},  {4, 6, 155, 0},  {4, 7, 157, 0},
};

struct THelpButton {
    int page;
    int button;
};

const THelpButton helpButtons[] = {{1, 14}, {2, 20}, {4, 8}};

}  // namespace

// The span views the static table, so it stays valid while the program runs.
std::span<const TToolButtonCommand> ToolButtonCommands() {
    return table;
}

const TToolButtonCommand* ToolButtonOfCommand(int command) {
    for (const TToolButtonCommand& row : table) {
        // Only the plain command is compared: 125 finds button 9 of page 2, but its Ctrl command
        // 131 gives null.
        if (row.command == command) {
            return &row;
        }
    }
    return nullptr;
}

int CommandOfToolButton(int page, int button, bool ctrl) {
    for (const TToolButtonCommand& row : table) {
        if (row.page == page && row.button == button) {
            // With Ctrl held, button 5 of page 4 gives 89 instead of 156.
            return ctrl && row.ctrlCommand != 0 ? row.ctrlCommand : row.command;
        }
    }
    return 0;
}

int HelpButtonOfPage(int page) {
    for (const THelpButton& h : helpButtons) {
        if (h.page == page) {
            return h.button;
        }
    }
    return 0;
}
