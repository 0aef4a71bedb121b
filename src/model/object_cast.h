#pragma once
// The family of an object follows from its kind; a damaged file may pair a kind with another
// class, so the class is checked too and a mismatch counts as a missing object.

#include "model/base_point.h"
#include "model/circle.h"
#include "model/kinds.h"
#include "model/segment.h"

inline const TBasePoint* AsPoint(const TGeoObject* o) {
    return o && IsPointKind(o->kind) ? dynamic_cast<const TBasePoint*>(o) : nullptr;
}
inline TBasePoint* AsPoint(TGeoObject* o) {
    return o && IsPointKind(o->kind) ? dynamic_cast<TBasePoint*>(o) : nullptr;
}
// Straight objects: every kind below 40 that is not a point, and 48.
inline const TSegment* AsStraight(const TGeoObject* o) {
    return o && (o->kind < 40 || o->kind == kTermAngleLine) && !IsPointKind(o->kind)
               ? dynamic_cast<const TSegment*>(o)
               : nullptr;
}
inline const TCircle* AsCircle(const TGeoObject* o) {
    return o && IsCircleKind(o->kind) ? dynamic_cast<const TCircle*>(o) : nullptr;
}
