/*
 * Answers the term language's questions about a drawing and carries out its changes there. Each
 * method asks the getter for the drawing anew, so no reference to a replaced drawing is kept here.
 * Lookups return copies made by Snapshot instead of pointers, and the creating methods return
 * numbers, by which later calls find the objects again.
 */
#include "model/drawing_terms.h"

#include <memory>

#include "model/angle.h"
#include "model/angle_measure.h"
#include "model/distance_measure.h"
#include "model/drawing.h"
#include "model/model_context.h"

namespace {

// The copy does not follow the object: after a change it has to be fetched again. Only measures
// fill in value; for other objects it keeps its initial state.
TTermObject Snapshot(const TGeoObject& o) {
    TTermObject t;
    t.kind = o.kind;
    // A measure is called by the current names of what it measures.
    const auto* measure = dynamic_cast<const TMeasureDisplay*>(&o);
    t.name = measure ? measure->MakeName() : o.NameText();
    for (int i = 0; i < 3; ++i) {
        t.parents[static_cast<std::size_t>(i)] = o.parents[i];
    }
    if (measure) {
        t.value = measure->value;
    }
    t.defined = o.IsDefined();
    t.marked = (o.flags & OF_MARK) != 0;
    return t;
}

}  // namespace

TNamedObject TDrawingTerms::FindConstructionObject(const std::string& name) const {
    for (int i = 0; i < drawing_().Count(); ++i) {
        const TGeoObject* o = drawing_().At(i);
        // An object may have no name, so the pointer is tested before it is compared. The first
        // match in list order wins.
        if (o->kind < 70 && o->name && *o->name == name) {
            // Inactive objects are found too; the second field tells the caller whether this one
            // is active.
            return {o->Number(), i <= drawing_().activeEnd};
        }
    }
    return {};
}

std::optional<TTermObject> TDrawingTerms::ObjectByNumber(std::int16_t number) const {
    const TGeoObject* o = drawing_().ObjectByNumber(number);
    return o ? std::optional(Snapshot(*o)) : std::nullopt;
}

std::optional<TTermObject> TDrawingTerms::ActiveObjectByNumber(std::int16_t number) const {
    const TGeoObject* o = drawing_().ActiveObjectByNumber(number);
    return o ? std::optional(Snapshot(*o)) : std::nullopt;
}

std::int16_t TDrawingTerms::FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2,
                                           std::int16_t p3) const {
    std::int16_t n = 0;
    // The bool result can be ignored, because the search sets n to 0 when it finds nothing.
    drawing_().FindEquivalent(kind, p1, p2, p3, 0, "", n);
    return n;
}

void TDrawingTerms::Reactivate(std::int16_t number) {
    drawing_().Reactivate(number);
}

bool TDrawingTerms::CanCreate(int count) const {
    return drawing_().CanTakeNumbers(count);
}

std::int16_t TDrawingTerms::CreateDistanceMeasure(std::int16_t a, std::int16_t b) {
    // The drawing takes over ownership; the caller keeps only the number.
    return drawing_().Add(std::make_unique<TDistanceMeasure>(drawing_(), a, b, false))->Number();
}

std::int16_t TDrawingTerms::CreateAngle(std::int16_t a, std::int16_t b, std::int16_t c) {
    return drawing_().Add(std::make_unique<TAngle>(drawing_(), a, b, c, false))->Number();
}

std::int16_t TDrawingTerms::CreateAngleMeasure(std::int16_t angle) {
    return drawing_().Add(std::make_unique<TAngleMeasure>(drawing_(), angle, false))->Number();
}

void TDrawingTerms::AddChild(std::int16_t object, std::int16_t child) {
    if (TGeoObject* o = drawing_().ObjectByNumber(object)) {
        // Appends without looking for an existing entry, so a child can be listed twice;
        // RemoveChild takes out all its entries.
        o->children.Append(child);
    }
}

void TDrawingTerms::RemoveChild(std::int16_t object, std::int16_t child) {
    if (TGeoObject* o = drawing_().ObjectByNumber(object)) {
        // Runs backwards so that erasing does not shift entries still to be looked at.
        for (std::size_t i = o->children.Size(); i-- > 0;) {
            if (o->children[i] == child) {
                o->children.EraseAt(i);
            }
        }
    }
}

double TDrawingTerms::PixelsPerCm() const {
    return drawing_().Context().pixelsPerCm;
}
