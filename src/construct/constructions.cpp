/*
 * Makes the objects of the construction commands and runs the dialogs and rubber bands some of
 * them need first. Run turns a mode number and its picks into a new object or a call to a helper,
 * and Make adds that object to the drawing. Lengths and terms asked for by StartFixedLength and
 * StartTermCommand stay in members until the later Run uses them, and they serve again when the
 * command is repeated. For the rubber band modes Run merely starts the band; RubberRelease makes
 * the line or circle and ends the mode.
 */
#include "construct/constructions.h"

#include <cmath>
#include <memory>

#include "construct/construct_modes.h"
#include "construct/dialog_rules_value.h"
#include "construct/dialogs.h"
#include "construct/duplicate_test.h"
#include "construct/edit_commands.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "construct/locus_recording.h"
#include "construct/mode_table.h"
#include "construct/pick_list.h"
#include "construct/point_binding.h"
#include "construct/text_commands.h"
#include "files/geo_document.h"
#include "model/angle.h"
#include "model/angle_bisector.h"
#include "model/angle_measure.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/drawing.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/midpoint.h"
#include "model/model_context.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model/segment.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace {

constexpr int kCaptionAttention = 528;
constexpr int kTextPointsTooClose = 532;
constexpr int kTextFixedSegmentUndefined = 533;
constexpr int kTextFixedSegmentCycle = 534;
constexpr int kTextTooFewVertices = 535;
constexpr int kTextAngleNotMeasured = 539;
constexpr int kCaptionMeasureFailed = 540;
constexpr int kTextMeasureExists = 541;
constexpr int kTextLineNotPulled = 547;
constexpr int kTextCircleNotPulled = 548;
constexpr int kLabelLength = 560;
constexpr int kTextInvalidValue = 561;
constexpr int kCaptionInputError = 562;
constexpr int kLabelRadius = 563;
constexpr int kLabelAngle = 564;
constexpr int kPromptLength = 25;
constexpr int kPromptRadius = 23;
constexpr int kPromptAngle = 27;
constexpr int kPromptCoordinates = 38;
constexpr std::size_t kLengthBuffer = 19;
// Used both as the least distance between two points and as the limit up to which an angle counts
// as zero.
constexpr double kEpsilon = 1e-10;
// Squared pixels a rubber band must be pulled.
constexpr double kShortestBand = 10;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. The result must fit into 16 bits,
// since the cast does not check it.
std::int16_t Round16(double v) {
    return static_cast<std::int16_t>(std::lround(v));
}

// A missing number and an object that is no TBasePoint both yield a default point, so callers have
// to pass the numbers of points.
TRealPoint PositionOf(const TDrawing& drawing, std::int16_t n) {
    const auto* point = dynamic_cast<const TBasePoint*>(drawing.ObjectByNumber(n));
    return point != nullptr ? point->Position() : TRealPoint{};
}

}  // namespace

TDrawing& TConstructions::Drawing() const {
    return modes_.Drawing();
}

TMessageBox& TConstructions::Messages() const {
    return modes_.Host().Messages();
}

template <class T, class... Args>
T* TConstructions::Make(Args... args) {
    // The drawing takes over the object. The pointer returned is on loan and must not be used
    // after the object has been deleted.
    return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
}

// The number that the duplicate test gets besides the picks, for modes where the same points can
// carry different objects: two fixed segments between the same points may differ in length.
double TConstructions::DuplicateValue(int mode) const {
    switch (mode) {
        case 128:
            return fixedLength;
        case 129:
            return termValue;
        default:
            return 0;
    }
}

std::string TConstructions::DuplicateTerm(int mode) const {
    return mode == 129 ? radiusText : std::string();
}

// Expects picks that have passed the checks in TConstructModes::Complete. False means that the
// mode has no case here, which the caller reports as not available. p2 and p3 are picks just in
// modes that ask for that many, so a new case may use no more slots than its table entry fills.
bool TConstructions::Run(int mode, const TPickList& picks, const TMouseEvent& click) {
    const std::int16_t p1 = picks.slot[0];
    const std::int16_t p2 = picks.slot[1];
    const std::int16_t p3 = picks.slot[2];
    switch (mode) {
        case 121:
            Make<TBasePoint>(static_cast<double>(click.x), static_cast<double>(click.y));
            return true;
        case 122:
            Make<TSegment>(p1, p2);
            return true;
        case 123:
            Make<TLine>(p1, p2);
            return true;
        case 124:
            Make<TCircle>(p1, p2);
            return true;
        case 125:
            Triangle(picks);
            return true;
        case 126:
        case 127:
            RubberStart(mode, click);
            return true;
        case 128:
            FixedLengthSegment(p1, p2);
            return true;
        case 129:
            Make<TTermCircle>(p1, radiusText);
            return true;
        case 131:
            PolygonStep(p1);
            return true;
        case 132:
            Intersection(p1, p2);
            return true;
        case 133:
            Make<TMidpoint>(p1, p2);
            return true;
        case 134:
            Make<TReflectedPoint>(p1, p2);
            return true;
        case 135:
            Make<TPerpBisector>(p1, p2);
            return true;
        case 136:
            Make<TAngleBisector>(p1, p2, p3);
            return true;
        case 137:
            Make<TParallel>(p1, p2);
            return true;
        case 138:
            Make<TPerpendicular>(p1, p2);
            return true;
        case 139:
        case kModeAngleLineZero:
            AngleLine(mode, picks);
            return true;
        case 154:
            Make<TAngle>(p1, p2, p3);
            return true;
        case 155:
            AngleMeasure(picks);
            return true;
        case 156:
        case 89:
            Make<TDistanceMeasure>(p1, p2);
            return true;
        case 109: {
            TBasePoint* point =
                Make<TBasePoint>(static_cast<double>(click.x), static_cast<double>(click.y));
            // The point has to be in the drawing first, because the binding works with object
            // numbers.
            BindPoint(Drawing(), Messages(), point->Number(), p1);
            return true;
        }
        case 112:
            modes_.Edits().HideOrShow(p1);
            return true;
        case 113:
            NameObject(p1);
            return true;
        case 114:
            modes_.Edits().Delete(p1);
            return true;
        case 119:
            modes_.Edits().Restyle(p1);
            return true;
        case 158:
            modes_.Locus().Picked(p1, (click.keys & MK_SHIFT) != 0);
            return true;
        case 152:
            BindPoint(Drawing(), Messages(), p1, p2);
            return true;
        case 153:
            ReleasePoint(Drawing(), p1);
            return true;
        case 242:
            FixPoint(Drawing(), p1);
            return true;
        case 243:
            UnfixPoint(Drawing(), p1);
            return true;
        case 244:
            MoveToGridPoint(Drawing(), p1);
            return true;
        case kModeTermPick:
        case kModeWatchedTerms:
            PickedMeasure(p1);
            return true;
        default:
            return false;
    }
}

void TConstructions::Side(std::int16_t a, std::int16_t b) {
    // An equivalent segment is used again instead of laying a second one over it: a triangle with
    // one side already drawn gets two new segments.
    if (!ReuseEquivalent(Drawing(), kSegment, a, b)) {
        Make<TSegment>(a, b);
    }
}

void TConstructions::Triangle(const TPickList& picks) {
    Side(picks.slot[0], picks.slot[1]);
    Side(picks.slot[1], picks.slot[2]);
    Side(picks.slot[2], picks.slot[0]);
}

void TConstructions::StartPolygon() {
    // 0 stands for no vertex yet, which works because a picked vertex never has the number 0 here.
    polygonFirst_ = 0;
    polygonPrevious_ = 0;
}

void TConstructions::PolygonStep(std::int16_t p) {
    // Picks 4, 7, 9, 4 run like this: 4 becomes first and previous, 7 makes the side 4-7, 9 makes
    // 7-9, and the second 4 makes 9-4 and ends the mode. Picking 4 twice in a row finds previous
    // equal to first and is refused as too few vertices.
    if (p == polygonFirst_) {
        if (polygonPrevious_ == 0 || polygonPrevious_ == polygonFirst_) {
            MessageByNumber(Messages(), kTextTooFewVertices, kCaptionAttention, MB_ICONSTOP);
        } else {
            Side(polygonPrevious_, p);
        }
        modes_.Core().EndMode();
        return;
    }
    if (polygonFirst_ == 0) {
        polygonFirst_ = p;
    }
    if (polygonPrevious_ != 0) {
        Side(polygonPrevious_, p);
    }
    polygonPrevious_ = p;
    // Opens a fresh slot for the next vertex. Enter leaves the first and previous vertex alone, so
    // the chain goes on.
    modes_.Enter(131);
}

void TConstructions::Intersection(std::int16_t a, std::int16_t b) {
    TDrawing& drawing = Drawing();
    // Both lookups go without a null test because Complete has already found the picks active. Two
    // circles keep the order in which they were picked; a circle picked before a line changes
    // places with it.
    const bool aCircle = IsCircleKind(drawing.ObjectByNumber(a)->kind);
    const bool bCircle = IsCircleKind(drawing.ObjectByNumber(b)->kind);
    if (!aCircle && !bCircle) {
        Make<TLineIntersection>(a, b);
        return;
    }
    // A line always comes first.
    TCircleIntersection* first =
        bCircle ? Make<TCircleIntersection>(a, b) : Make<TCircleIntersection>(b, a);
    // The second point is added while the first has no third parent. It is built from the first
    // point alone, so it depends on it.
    if (first->parents[2] == 0) {
        Make<TSecondIntersection>(first->Number());
    }
}

void TConstructions::RubberStart(int mode, const TMouseEvent& event) {
    rubberMode_ = mode;
    // Draw mode stays on until RubberRelease or CancelRubberBand switches it off. The mouse is
    // captured so that the release arrives even when the button goes up outside the window.
    modes_.Core().SetDrawMode(true);
    modes_.Host().CaptureMouse(true);
    rubber_.Start(Drawing().Context(), {static_cast<double>(event.x), static_cast<double>(event.y)},
                  mode == 127);
}

void TConstructions::RubberMove(const TMouseEvent& event) {
    rubber_.Move(Drawing().Context(), {static_cast<double>(event.x), static_cast<double>(event.y)});
}

void TConstructions::CancelRubberBand() {
    // Finish tells whether a band was being pulled. Escape calls this for whatever mode is
    // running, and draw mode must not change when there was no band.
    if (rubber_.Finish(Drawing().Context())) {
        modes_.Core().SetDrawMode(false);
    }
}

void TConstructions::RubberRelease(const TMouseEvent& event) {
    TDrawing& drawing = Drawing();
    // Releases arrive here in the other modes too; without a band there is nothing to make.
    if (!rubber_.Finish(drawing.Context())) {
        return;
    }
    const TRealPoint start = rubber_.StartPoint();
    const double dx = event.x - start.x;
    const double dy = event.y - start.y;
    const bool line = rubberMode_ == 126;
    // Compares squares, which saves the root: a pull of 3 by 1 gives 10 and is still too short, 3
    // by 2 gives 13 and is accepted.
    if (dx * dx + dy * dy > kShortestBand) {
        const std::int16_t sx = Round16(start.x);
        const std::int16_t sy = Round16(start.y);
        const auto ex = static_cast<std::int16_t>(event.x);
        const auto ey = static_cast<std::int16_t>(event.y);
        if (line) {
            Make<TBaseLine>(sx, sy, ex, ey);
        } else {
            Make<TBaseCircle>(sx, sy, ex, ey);
        }
        modes_.Host().WatchedValuesChanged();
    } else if (MessageByNumber(Messages(), line ? kTextLineNotPulled : kTextCircleNotPulled,
                               kCaptionAttention, MB_RETRYCANCEL | MB_ICONSTOP) == IDRETRY) {
        // Retry leaves draw mode and the command mode as they are, so the next press can pull a
        // new band.
        return;
    }
    modes_.Core().SetDrawMode(false);
    modes_.Core().EndMode();
}

void TConstructions::StartFixedLength() {
    // Refused before the length is asked for.
    if (!modes_.RoomFor(FindModeEntry(128)->made)) {
        return;
    }
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0 && core.state.commandMode != 128) {
        core.Escape();
    }
    // Set by hand before the dialog, so that EndMode has this mode to end when the input is
    // cancelled or invalid. Enter(128) below then finds its own number and does not cancel it.
    core.state.commandMode = 128;
    modes_.picks.Clear();
    modes_.Host().ShowPrompt(kPromptLength);
    // The dialog works on a copy; a cancelled or invalid entry leaves the last good text in place.
    std::string buffer = lengthText;
    if (!modes_.Dialogs().AskConstant(LoadText(kLabelLength), buffer, kLengthBuffer)) {
        core.EndMode();
        return;
    }
    const std::optional<double> length = ReadFixedLength(buffer);
    if (!length) {
        MessageByNumber(Messages(), kTextInvalidValue, kCaptionInputError, MB_ICONSTOP);
        core.EndMode();
        return;
    }
    lengthText = buffer;
    // Kept in pixels, as the coordinates are: 5 cm at 40 pixels per cm becomes 200.
    fixedLength = *length * Drawing().Context().pixelsPerCm;
    modes_.Enter(128);
}

void TConstructions::FixedLengthSegment(std::int16_t a, std::int16_t d) {
    TDrawing& drawing = Drawing();
    const TRealPoint pa = PositionOf(drawing, a);
    const TRealPoint pd = PositionOf(drawing, d);
    const double distance = std::hypot(pd.x - pa.x, pd.y - pa.y);
    // Points that coincide give no direction for the segment, and the division below would be by
    // zero.
    if (distance < kEpsilon) {
        MessageByNumber(Messages(), kTextPointsTooClose, kCaptionAttention, MB_ICONSTOP);
        return;
    }
    // Runs from a towards d and stops at the wanted length. With a at (0, 0), d at (30, 40) and a
    // length of 100 the distance is 50, so e is (60, 80).
    const TRealPoint e{pa.x + (pd.x - pa.x) * fixedLength / distance,
                       pa.y + (pd.y - pa.y) * fixedLength / distance};
    // The target for DragUpdate further down, which therefore has to be set before that call.
    drawing.dragX = Round16(e.x);
    drawing.dragY = Round16(e.y);
    const TGeoObject* end = drawing.ObjectByNumber(d);
    const TGeoObject* carrier = end->Parent(0);
    // Here d cannot simply be moved to e, because it is not a plain base point or hangs on another
    // point. A new base point at e becomes the end, and d stays where it is.
    if (end->kind != kBasePoint || (carrier != nullptr && IsPointKind(carrier->kind))) {
        const TBasePoint* point = Make<TBasePoint>(e.x, e.y);
        Make<TFixedSegment>(a, point->Number(), fixedLength)->Bind();
        return;
    }
    TMessageBox& messages = Messages();
    // A fixed segment ties its ends to each other, so the dependence must be allowed in both
    // directions. If either is refused, an ordinary segment is offered.
    if (MayDependOn(drawing, messages, d, a) && MayDependOn(drawing, messages, a, d)) {
        TFixedSegment* segment = Make<TFixedSegment>(a, d, fixedLength);
        segment->Bind();
        const std::int16_t number = segment->Number();
        drawing.DragUpdate(d);
        // Looked up again by number, because the pointer from before the update may no longer be
        // good if the object has gone.
        const TGeoObject* made = drawing.ObjectByNumber(number);
        if (made != nullptr && !made->IsDefined()) {
            MessageByNumber(messages, kTextFixedSegmentUndefined, kCaptionAttention, MB_ICONSTOP);
        }
        return;
    }
    if (MessageByNumber(messages, kTextFixedSegmentCycle, kCaptionAttention,
                        MB_YESNO | MB_ICONSTOP) == IDYES) {
        // Joins the points where they are; the length asked for is not applied.
        Make<TSegment>(a, d);
    }
}

void TConstructions::StartTermCommand(int command) {
    TInteraction& core = modes_.Core();
    if (core.state.helpMode != 0) {
        // Enter shows the help topic in this case and returns, so no dialog opens.
        modes_.Enter(command);
        return;
    }
    if (!modes_.RoomFor(FindModeEntry(command)->made)) {
        return;
    }
    // The other term command's dialog must not stay open with its own text and range.
    if (core.state.commandMode == kModeTermPick) {
        core.Escape();
    }
    // Radius and angle share one input mode, so the command is remembered here for TermConfirmed,
    // which has no other way to tell them apart.
    termCommand_ = command;
    const bool radius = command == 129;
    modes_.Enter(kModeTermPick);
    // Comes after Enter, which has just shown the common prompt of the table entry.
    modes_.Host().ShowPrompt(radius ? kPromptRadius : kPromptAngle);
    const bool open = radius ? modes_.Dialogs().OpenTermInput(LoadText(kLabelRadius), radiusText,
                                                              kRadiusRange, termValue)
                             : modes_.Dialogs().OpenTermInput(LoadText(kLabelAngle), angleText,
                                                              kAngleRange, termValue);
    if (!open) {
        core.EndMode();
    }
}

void TConstructions::TermConfirmed() {
    modes_.Dialogs().ForgetTermInput();
    // Mode 94 gives way without an Escape, which would end a Shift repeat.
    int& mode = modes_.Core().state.commandMode;
    if (mode == kModeTermPick) {
        // Enter cancels a running mode just when its number is neither 0 nor the new one, so 0
        // lets it pass.
        mode = 0;
    }
    EnterTermMode(termCommand_);
}

void TConstructions::EnterTermMode(int command) {
    if (command == 129) {
        modes_.Enter(129);
    } else if (command == 139) {
        // An angle of zero has no side to turn to, so its mode does without the orientation point
        // that 139 takes as the third pick.
        modes_.Enter(std::fabs(termValue) > kEpsilon ? 139 : kModeAngleLineZero);
    }
}

void TConstructions::AngleLine(int mode, const TPickList& picks) {
    TDrawing& drawing = Drawing();
    const std::int16_t p = picks.slot[0];
    const std::int16_t s = picks.slot[1];
    if (mode == 139) {
        const std::int16_t o = picks.slot[2];
        const TRealPoint pp = PositionOf(drawing, p);
        const TRealPoint ps = PositionOf(drawing, s);
        const TRealPoint po = PositionOf(drawing, o);
        double w = termValue;
        // The cross product tells on which side of the line from s to p the point o lies; w gets
        // the sign of m. With s (0, 0), p (10, 0), o (5, 5) and w = 30, m is -50, the product is
        // negative and w becomes -30. With o at (5, -5), m is 50 and w stays 30.
        const double m = (po.x - ps.x) * (pp.y - ps.y) - (po.y - ps.y) * (pp.x - ps.x);
        if (m * w < 0) {
            w = -w;
        }
        // From here on the line gets the signed number as its text instead of the term that was
        // typed.
        angleText = FixedText(w, 6, 2);
        // The orientation point was only a help for this command.
        if (drawing.IndexOfNumber(o) > modes_.Core().stepStart) {
            drawing.DeleteWithDependants(o);
        }
    }
    // Switches the rollback in Escape off, so the points this command made are not taken from
    // under the line. It must follow the comparison above, which still needs the old value.
    modes_.Core().stepStart = -1;
    Make<TTermAngleLine>(p, s, angleText);
}

void TConstructions::AngleMeasure(const TPickList& picks) {
    TDrawing& drawing = Drawing();
    std::int16_t angle = 0;
    if (drawing.FindEquivalent(kAngle, picks.slot[0], picks.slot[1], picks.slot[2], 0, {}, angle)) {
        // An equivalent angle behind activeEnd has been taken back; it is made active again
        // instead of being created twice.
        if (drawing.IndexOfNumber(angle) > drawing.activeEnd) {
            drawing.Reactivate(angle);
        }
        // A measure of an angle that is not to be seen would point at nothing.
        if (TGeoObject* found = drawing.ObjectByNumber(angle)) {
            found->SetVisible(true);
        }
    } else {
        angle = Make<TAngle>(picks.slot[0], picks.slot[1], picks.slot[2])->Number();
    }
    std::int16_t measure = 0;
    if (drawing.FindEquivalent(kAngleMeasure, angle, 0, 0, 0, {}, measure)) {
        // The same test for the measure, with another outcome: one taken back returns, one still
        // active is refused with a message.
        if (drawing.IndexOfNumber(measure) > drawing.activeEnd) {
            drawing.Reactivate(measure);
        } else {
            MessageByNumber(Messages(), kTextMeasureExists, kCaptionAttention, MB_ICONSTOP);
        }
        return;
    }
    const TAngleMeasure* made = Make<TAngleMeasure>(angle);
    if (!made->IsDefined()) {
        // Just the measure is removed again; the angle found or made above stays in the drawing.
        drawing.DeleteWithDependants(made->Number());
        MessageByNumber(Messages(), kTextAngleNotMeasured, kCaptionMeasureFailed, MB_ICONSTOP);
    }
}

void TConstructions::PickedMeasure(std::int16_t measure) {
    // A pick that is no measure is passed over without a message, and the term being typed stays
    // unchanged.
    if (const auto* display =
            dynamic_cast<const TMeasureDisplay*>(Drawing().ObjectByNumber(measure))) {
        modes_.Dialogs().InsertReference(display->MakeName());
    }
}

void TConstructions::NameObject(std::int16_t number) {
    const TGeoObject* object = Drawing().ObjectByNumber(number);
    if (object == nullptr) {
        return;
    }
    // A name label stands for its owner; measures have no object editor.
    if (object->kind == kTextBox) {
        modes_.Texts().EditTextBox(number);
        modes_.Core().buttonDown = false;
        return;
    }
    // Number and object change to the owner together, so that the test of the flags below and the
    // editor both deal with it: a label whose first parent is 12 opens the editor for object 12.
    if (object->kind > 70) {
        if (object->kind >= kTextBox) {
            return;
        }
        number = object->parents[0];
        object = object->Parent(0);
    }
    // A new name brings a name label, which is an object of its own.
    if (object != nullptr && !(object->flags & OF_LABELLED) && !modes_.RoomFor(1)) {
        return;
    }
    modes_.Dialogs().EditObject(number);
    modes_.Core().buttonDown = false;
}

void TConstructions::PointWithCoordinates() {
    if (!modes_.RoomFor(1)) {
        return;
    }
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    // Set directly because this command takes no picks and does not go through Enter. The whole
    // command runs within this call, and EndMode at the bottom closes it on both paths.
    core.state.commandMode = 149;
    modes_.picks.Clear();
    modes_.Host().ShowPrompt(kPromptCoordinates);
    double x = 0;
    double y = 0;
    if (modes_.Dialogs().AskCoordinates(x, y)) {
        Make<TCoordPoint>(x, y);
        modes_.Host().WatchedValuesChanged();
    } else {
        // Cancelling the dialog ends a repeat as well; this has to happen before EndMode.
        core.state.repeatCommand = false;
    }
    core.EndMode();
}
