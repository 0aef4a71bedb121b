#pragma once
// The live display settings: one record that the drawing code reads directly. The defaults are
// those a missing INI key takes.

#include <cstdint>

struct TDisplaySettings {
    bool angleOrientation = true;
    bool autoDeleteLoci = true;
    double zoomFactor = 1.5;
    std::int16_t pointSize = 4;
    std::int16_t catchRange = 5;
    double angleArcRadius = 30;
    double angleTolerance = 0.5 * 0.017453292519943295;  // radians in memory, degrees on disk
    double locusPointSpacing = 5;
    double printScale = 1;
    double printMargin = 0;
    std::int16_t drawMode = 2;  // 0 XOR drawing, 1 while a rubber band is drawn, 2 opaque
    bool coordSystemVisible = false;
    std::int16_t coordGridSpacing = 1;
    std::int16_t profileNumber = 0;
    bool internalClipping = false;
    // Where the figure lands on the printed page: 0 true size from the corner, 1 fitted to the
    // page, 2 true size centred.
    std::int16_t printPlacement = 0;
    // The numbered construction description is printed with the figure.
    bool printDescription = false;
};

// Maximum length of the text of a text box, in characters.
constexpr int maxCommentLength = 10240;
