#pragma once
// The program's pictures: toolbar strips, cursors, the icon, the title picture and the status
// bar separator, drawn from the vector pictures compiled into the program.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string_view>

// One row of the page's pictures, picture i at x = i × buttonWidth; picture 0 is the
// pressed-look overlay. Empty for a page that does not exist.
QImage ToolBarStrip(int page, int buttonWidth, int buttonHeight);

// A cursor resource by name (KREUZ_KREIS, ZANGE, KREUZ, HAND, HILFE_PFEIL); false when
// there is none of that name.
bool LoadProgramCursor(std::string_view name, QCursor& cursor);

QIcon ProgramIcon();          // ORTHEX_ICON
QPixmap TitlePicture();       // TITEL
QImage StatusBarSeparator();  // BMP_STATBARSEPARATOR, 6 × 18
