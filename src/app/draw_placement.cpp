/*
 * Takes both bars off the client height: 600 with bars of 30 and 20 gives y 30 and height 550,
 * while -50 is stored as 50.
 */
#include "app/draw_placement.h"

#include <cstdlib>

TDrawPlacement PlaceDrawWindow(int clientWidth, int clientHeight, int toolBarHeight,
                               int statusBarHeight) {
    const int width = clientWidth;
    const int height = clientHeight - toolBarHeight - statusBarHeight;
    if (width <= 0 || height <= 0) {
        return {false, 0, 0, std::abs(width), std::abs(height)};
    }
    return {true, 0, toolBarHeight, width, height};
}
