#pragma once
// Where the drawing window lies in the main window: between the toolbar and the status bar.

struct TDrawPlacement {
    // False while the main window is minimised: the window stays where it is.
    bool move = false;
    int x = 0;
    int y = 0;
    // The client size to store; the absolute values when nothing is left.
    int width = 0;
    int height = 0;
};

TDrawPlacement PlaceDrawWindow(int clientWidth, int clientHeight, int toolBarHeight,
                               int statusBarHeight);
