/*
 * Ties stream tags to functions that build an object from its record. The drawing objects go
 * through LoadObject, which insists on a current drawing load and gives back null when the read
 * fails; locus points have a loader of their own. RegisterModelStreamTypes has to run before a
 * stored drawing is read, and it also sets the maker of name labels.
 */
#include "model/model_stream_types.h"

#include <memory>

#include "model/angle.h"
#include "model/angle_bisector.h"
#include "model/angle_label.h"
#include "model/angle_measure.h"
#include "model/axis.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/circle_intersection.h"
#include "model/circle_label.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/label_factory.h"
#include "model/line_intersection.h"
#include "model/line_label.h"
#include "model/locus_line.h"
#include "model/midpoint.h"
#include "model/origin.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model/point_label.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model/segment_label.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "model/text_box.h"
#include "model/unit_point.h"
#include "terms/term.h"

namespace {

// Objects can only be read into a drawing; outside one the record cannot be placed.
template <class T>
std::unique_ptr<TStreamable> LoadObject(TStream& s) {
    // Checked before T's constructor runs, so a refused record is left unread and the stream is
    // put in error.
    if (!TDrawingLoadScope::Current()) {
        s.SetError(stGetError);
        return nullptr;
    }
    // Reading happens in the constructor, which cannot return a failure, so the stream's state
    // tells whether it worked.
    auto object = std::make_unique<T>(s);
    if (!s.Good()) {
        // The half-read object is destroyed here by its unique_ptr.
        return nullptr;
    }
    return object;
}

}  // namespace

void RegisterModelStreamTypes() {
    // Lists and terms are registered too, since objects carry them in their own records: a locus
    // line stores its positions as a list.
    RegisterNumberListTypes();
    RegisterTermStreamTypes();
    // The tag must be the one that the class returns from StreamType; with another, a stored
    // record would come back through the wrong constructor. TMidpoint, for one, returns
    // stMidpoint, 154.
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
    RegisterStreamType(stMidpoint, LoadObject<TMidpoint>);
    RegisterStreamType(stReflectedPoint, LoadObject<TReflectedPoint>);
    RegisterStreamType(stCircleIntersection, LoadObject<TCircleIntersection>);
    RegisterStreamType(stSecondIntersection, LoadObject<TSecondIntersection>);
    RegisterStreamType(stLineIntersection, LoadObject<TLineIntersection>);
    RegisterStreamType(stPerpBisector, LoadObject<TPerpBisector>);
    RegisterStreamType(stPerpendicular, LoadObject<TPerpendicular>);
    RegisterStreamType(stParallel, LoadObject<TParallel>);
    RegisterStreamType(stAngleBisector, LoadObject<TAngleBisector>);
    RegisterStreamType(stTermCircle, LoadObject<TTermCircle>);
    RegisterStreamType(stTermAngleLine, LoadObject<TTermAngleLine>);
    RegisterStreamType(stPointLabel, LoadObject<TPointLabel>);
    RegisterStreamType(stSegmentLabel, LoadObject<TSegmentLabel>);
    // Loading takes the label's saved offsets through TNameLabel's stream constructor, not the -15
    // and 40 of a new label.
    RegisterStreamType(stLineLabel, LoadObject<TLineLabel>);
    RegisterStreamType(stCircleLabel, LoadObject<TCircleLabel>);
    RegisterStreamType(stAngleLabel, LoadObject<TAngleLabel>);
    RegisterStreamType(stDistanceMeasure, LoadObject<TDistanceMeasure>);
    RegisterStreamType(stAngleMeasure, LoadObject<TAngleMeasure>);
    RegisterStreamType(stTextBox, LoadObject<TTextBox>);
    RegisterStreamType(stLocusLine, LoadObject<TLocusLine>);
    // A locus point is no drawing object, so it has no need of the load scope that LoadObject
    // checks.
    RegisterStreamType(stLocusPoint, [](TStream& s) -> std::unique_ptr<TStreamable> {
        auto point = std::make_unique<TLocusPoint>(s);
        return s.Good() ? std::move(point) : nullptr;
    });
    SetLabelFactory(MakeNameLabel);
}
