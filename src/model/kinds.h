#pragma once
// Kind codes name the class of an object; categories group kinds for picking, binding and the
// equivalence search.

#include <cstdint>

enum : std::int16_t {
    kBasePoint = 10,
    kLineIntersection = 11,
    kCircleIntersection = 12,
    kSecondIntersection = 13,
    kMidpoint = 14,
    kReflectedPoint = 15,
    kCoordPoint = 16,
    kOrigin = 20,  // also the unit points
    kAxis = 29,
    kBaseLine = 30,
    kSegment = 31,
    kLine = 32,
    kPerpBisector = 33,
    kPerpendicular = 34,
    kParallel = 35,
    kAngleBisector = 36,
    kFixedSegment = 37,
    kFixedAngleLine = 38,
    kBaseCircle = 40,
    kCircle = 41,
    kFixedCircle = 42,
    kTermCircle = 43,
    kTermAngleLine = 48,
    kAngle = 52,
    kLocusLine = 61,
    kPointLabel = 72,
    kSegmentLabel = 73,
    kLineLabel = 74,
    kCircleLabel = 75,
    kAngleLabel = 76,
    kTextBox = 79,
    kDistanceMeasure = 81,
    kAngleMeasure = 82,
};

bool KindInCategory(int category, int kind);

inline bool IsPointKind(int kind) {
    return kind >= 10 && kind <= 25;
}
// Lines, segments and axes.
inline bool IsStraightKind(int kind) {
    return (kind >= 26 && kind <= 39) || kind == 48;
}
inline bool IsSegmentKind(int kind) {
    return kind == kSegment || kind == kFixedSegment;
}
inline bool IsCircleKind(int kind) {
    return kind >= 40 && kind <= 45;
}
