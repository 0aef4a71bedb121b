#pragma once
// Windows as wide as their title: a window manager cuts a title that does not fit into the middle
// ("Koordin... ändern"), and a window holding only a button would show no title at all.

class QString;
class QWidget;

// The width a window needs so that the title bar shows the whole title beside its icon and
// buttons.
int TitleSpace(const QString& title);

// Widens the window (and its minimum width) to its title's space; narrower only never.
void WidenToTitle(QWidget& window);

// From now on the window widens to its title whenever it is shown or its title changes while
// it is shown.
void KeepWideForTitle(QWidget& window);
