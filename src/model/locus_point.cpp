/*
 * Streams one recorded position as two reals, x then y.
 */
#include "model/locus_point.h"

TLocusPoint::TLocusPoint(TStream& s) : x(s.ReadReal()), y(s.ReadReal()) {}

void TLocusPoint::Store(TStream& s) const {
    s.WriteReal(x);
    s.WriteReal(y);
}
