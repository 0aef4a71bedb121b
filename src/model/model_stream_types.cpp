#include "model/model_stream_types.h"

#include <memory>

#include "model/angle.h"
#include "model/axis.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/coord_point.h"
#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/origin.h"
#include "model/unit_point.h"

namespace {

// Objects can only be read into a drawing; outside one the record cannot be placed.
template <class T>
std::unique_ptr<TStreamable> LoadObject(TStream& s) {
    if (!TDrawingLoadScope::Current()) {
        s.SetError(stGetError);
        return nullptr;
    }
    auto object = std::make_unique<T>(s);
    if (!s.Good()) {
        return nullptr;
    }
    return object;
}

}  // namespace

void RegisterModelStreamTypes() {
    RegisterNumberListTypes();
    RegisterStreamType(stBasePoint, LoadObject<TBasePoint>);
    RegisterStreamType(stSegment, LoadObject<TSegment>);
    RegisterStreamType(stLine, LoadObject<TLine>);
    RegisterStreamType(stBaseLine, LoadObject<TBaseLine>);
    RegisterStreamType(stCircle, LoadObject<TCircle>);
    RegisterStreamType(stBaseCircle, LoadObject<TBaseCircle>);
    RegisterStreamType(stAngle, LoadObject<TAngle>);
    RegisterStreamType(stFixedCircle, LoadObject<TFixedCircle>);
    RegisterStreamType(stFixedSegment, LoadObject<TFixedSegment>);
    RegisterStreamType(stFixedAngleLine, LoadObject<TFixedAngleLine>);
    RegisterStreamType(stOrigin, LoadObject<TOrigin>);
    RegisterStreamType(stAxis, LoadObject<TAxis>);
    RegisterStreamType(stUnitPoint, LoadObject<TUnitPoint>);
    RegisterStreamType(stCoordPoint, LoadObject<TCoordPoint>);
}
