#pragma once
// Numbers of the program's private window messages. Widgets talk through member calls and
// signals; the numbers stay for the places that route by number (every message above
// WM_USER that the main window does not handle goes on to the drawing window).

enum : int {
    WM_USER = 1024,

    UM_HELP = 1121,       // wParam help context, low word of lParam the help command
    UM_PROMPT = 1122,     // wParam prompt number (text 400 + n in status field 1)
    UM_FIRSTIDLE = 1123,  // first-idle tasks
    UM_RUNMACRO = 1169,   // wParam macro list index
    UM_MACROHELP = 1170,  // wParam macro list index
    UM_READY = 1205,      // the OKAY_FERTIG button was pressed

    // Reports of the toolbar to its parent.
    UM_TB_PRESS = 1234,
    UM_TB_RELEASE = 1235,
    UM_TB_RCLICK = 1236,
    UM_TB_RRELEASE = 1237,

    // Requests the toolbar answers.
    UM_TB_GETPAGE = 1238,
    UM_TB_SETPAGE = 1239,
    UM_TB_SETMASK = 1240,
    UM_TB_GETSEL = 1241,
    UM_TB_ISDOWN = 1242,
    UM_TB_GETSTATE = 1243,
    UM_TB_PRESSBTN = 1244,
    UM_TB_RELEASEBTN = 1245,
    UM_TB_SHOWGROUP = 1246,
    UM_TB_HIDEGROUP = 1247,

    UM_TB_TAB = 1248,    // a page tab was clicked; high word of lParam the new page
    UM_TB_RESET = 1249,  // release the last toolbar button
};

// Mouse key flags carried in the low byte of the toolbar reports.
enum : int {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};
