/*
 * Keeps an object's links to its parents and children, its flag word, and its pen, name and label.
 * A link is stored on both sides: AddParent and RemoveParent change the parents array here as well
 * as the other object's child list. Marking, highlighting and renaming walk down the child lists
 * and resolve each number through the drawing. A picture is erased by drawing it once more, so
 * Erase has to run before the position, the name or the highlight flag changes.
 */
#include "model/geo_object.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/drawing.h"
#include "model/model_context.h"
#include "platform/strings.h"

namespace {

TLabelFactory labelFactory = nullptr;

}  // namespace

TLabelFactory SetLabelFactory(TLabelFactory factory) {
    return std::exchange(labelFactory, factory);
}

TGeoObject::TGeoObject(TDrawing& drawing, bool visible)
    : drawing_(&drawing), number_(drawing.TakeNumber()) {
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
    // Both values hold OF_DEFINED and OF_IN_RANGE; 0x3200 adds OF_VISIBLE and so passes the 0x3100
    // test for displayable, while 0x3000 fails it. Drawing is left to the derived constructors,
    // since Draw is still pure virtual here.
    flags = visible ? 0x3200 : 0x3000;
}

// Read in the order of the record; the name is made in its place.
TGeoObject::TGeoObject(TStream& s)
    : drawing_(TDrawingLoadScope::Current()),
      number_(s.ReadInt16()),
      kind(s.ReadInt16()),
      name(s.ReadText()) {
    // The order of these ten values must match Store: six style settings, the flags, then the
    // three parents.
    std::int16_t fields[10];
    s.ReadInt16s(fields, 10);
    colour = fields[0];
    lineStyle = fields[1];
    penWidth = fields[2];
    pen = fields[3];
    brush = fields[4];
    style = fields[5];
    // The two top bits are never set; the tests for definedness rely on that.
    flags = static_cast<std::uint16_t>(fields[6]) & 0x3FFF;
    std::copy(fields + 7, fields + 10, parents);
    children.Load(s);
    hitDistance = s.ReadReal();
}

TModelContext& TGeoObject::Context() const {
    return drawing_->Context();
}

void TGeoObject::Store(TStream& s) const {
    s.WriteInt16(number_);
    s.WriteInt16(kind);
    s.WriteText(name);
    s.WriteInt16(colour);
    s.WriteInt16(lineStyle);
    s.WriteInt16(penWidth);
    s.WriteInt16(pen);
    s.WriteInt16(brush);
    s.WriteInt16(style);
    s.WriteUint16(flags);
    for (auto p : parents) {
        s.WriteInt16(p);
    }
    children.Store(s);
    s.WriteReal(hitDistance);
}

void TGeoObject::Dismantle() {
    if (IsShown()) {
        Erase();
    }
    LeaveParents();
}

void TGeoObject::LeaveParents() {
    // Ends after at most three rounds, because each removal shifts the later entries down: {5, 7,
    // 0} becomes {7, 0, 0}, then {0, 0, 0}.
    while (parents[0] != 0) {
        RemoveParent(parents[0]);
    }
}

int TGeoObject::ParentCount() const {
    int count = 0;
    while (count < 3 && parents[count] != 0) {
        ++count;
    }
    return count;
}

bool TGeoObject::ParentsUpdated() const {
    const int count = ParentCount();
    for (int i = 0; i < count; ++i) {
        // A parent number that resolves to nothing does not hold the object back; only a parent
        // still carrying OF_MARK does.
        const TGeoObject* p = Parent(i);
        if (p && (p->flags & OF_MARK)) {
            return false;
        }
    }
    return true;
}

bool TGeoObject::SameParameter(double, std::string_view) const {
    return false;
}

// Puts n in front of the existing parents. A negative n is a temporary binding, which
// UnmarkDependants takes off again.
void TGeoObject::AddParent(std::int16_t n) {
    for (auto p : parents) {
        // The same parent with the opposite sign is already linked, so a binding to an ordinary
        // parent is not added a second time.
        if (p == -n) {
            return;
        }
    }
    if (TGeoObject* parent = drawing_->ObjectByNumber(static_cast<std::int16_t>(std::abs(n)))) {
        parent->children.Append(number_);
    }
    int depth = 1;
    // Finds the slot that may be overwritten, the first one that is empty or negative, or else the
    // last. With {5, 7, 0} depth becomes 3 and the result is {n, 5, 7}.
    while (depth < 3 && parents[depth - 1] > 0) {
        ++depth;
    }
    for (int i = depth; i >= 2; --i) {
        parents[i - 1] = parents[i - 2];
    }
    parents[0] = n;
    if (n < 0) {
        drawing_->NoteBinding(*this);
    }
}

// Compares without the sign, so ordinary parents and bindings are both found, and takes out only
// the first match. The remaining entries close up, because ParentCount and LeaveParents stop at
// the first 0.
void TGeoObject::RemoveParent(std::int16_t n) {
    const int absN = std::abs(n);
    TGeoObject* parent = drawing_->ObjectByNumber(static_cast<std::int16_t>(absN));
    // A parent that goes with the whole drawing need not keep its list in order.
    if (parent && drawing_->Stays(*parent)) {
        drawing_->EraseChildEntries(*parent, number_, true);
    }
    for (int i = 0; i < 3; ++i) {
        if (std::abs(parents[i]) == absN) {
            for (int j = i; j < 2; ++j) {
                parents[j] = parents[j + 1];
            }
            parents[2] = 0;
            return;
        }
    }
}

bool TGeoObject::HasParent(std::int16_t n) const {
    // The sign matters here, unlike in RemoveParent.
    return parents[0] == n || parents[1] == n || parents[2] == n;
}

TGeoObject* TGeoObject::ChildAt(std::size_t i) const {
    if (i >= children.Size()) {
        return nullptr;
    }
    return drawing_->ObjectByNumber(static_cast<std::int16_t>(std::abs(children[i])));
}

TGeoObject* TGeoObject::Parent(int i) const {
    if (parents[i] == 0) {
        return nullptr;
    }
    // There is no range check as in ChildAt: i must be 0 to 2.
    return drawing_->ObjectByNumber(static_cast<std::int16_t>(std::abs(parents[i])));
}

std::string TGeoObject::ParentName(int i) const {
    const TGeoObject* p = Parent(i);
    return p ? p->NameText() : std::string();
}

void TGeoObject::Withdraw() {
    if (IsShown()) {
        Erase();
    }
}

void TGeoObject::Reinstate() {
    if (IsShown()) {
        Draw();
    }
}

void TGeoObject::SelectOwnPen() {
    TModelContext& ctx = Context();
    ctx.output.brokenPattern = lineStyle;
    // The line style travels in brokenPattern, so a patterned line is drawn with the pen of style
    // 0 instead of its stored pen.
    if (lineStyle != 0) {
        ctx.SelectPen(ctx.PenFor(colour, 0, penWidth));
    } else {
        ctx.SelectPen(pen);
    }
}

void TGeoObject::SelectStatePen() {
    const TModelContext& ctx = Context();
    std::int16_t index = pen;
    // The order sets the precedence: macro state hides highlighting, and highlighting hides the
    // pen for temporarily shown objects, which applies only to kinds above 28.
    if (flags & OF_MACRO) {
        index = (flags & OF_MARK) ? ctx.HighlightPen() : ctx.MacroPen();
    } else if (flags & OF_HIGHLIGHT) {
        index = ctx.HighlightPen();
    } else if (!(flags & OF_VISIBLE) && kind > 28) {
        index = ctx.TempShownPen();
    }
    ctx.SelectPen(index);
}

void TGeoObject::MarkDependants(bool withFriends) {
    if (flags & OF_MARK) {
        return;
    }
    // Set before the descent, so that an object reached by several paths, or through a circle of
    // links, is handled once.
    flags |= OF_MARK;
    for (std::size_t i = children.Size(); i-- > 0;) {
        if (TGeoObject* child = ChildAt(i)) {
            child->MarkDependants(withFriends);
        }
    }
}

void TGeoObject::UnmarkDependants() {
    if (!(flags & OF_MARK)) {
        return;
    }
    flags &= ~OF_MARK;
    // Bindings last only as long as the mark; ordinary parents are positive and stay.
    if (parents[0] < 0) {
        RemoveParent(parents[0]);
    }
    // Runs backwards because a child that drops its binding to this object can shorten this very
    // list during the call; the lower indices remain valid.
    for (std::size_t i = children.Size(); i-- > 0;) {
        if (TGeoObject* child = ChildAt(i)) {
            child->UnmarkDependants();
        }
    }
}

void TGeoObject::Rescale(double cx, double cy, double k) {
    ScaleAbout(cx, cy, k);
}

void TGeoObject::Erase() {
    TModelContext& ctx = Context();
    if (ctx.ErasesWhite() && ctx.output.dc) {
        // R2_WHITE turns each pixel the pen touches white whatever its colour; R2_COPYPEN must be
        // restored or later drawing would come out white too.
        ctx.output.dc->SetROP2(R2_WHITE);
        Draw();
        ctx.output.dc->SetROP2(R2_COPYPEN);
    } else {
        Draw();
    }
}

void TGeoObject::Update() {
    // Must precede Recompute, which replaces the position the old picture was drawn at.
    Erase();
    Recompute();
    Draw();
}

void TGeoObject::SetVisible(bool visible) {
    if (visible) {
        if (flags & OF_VISIBLE) {
            return;
        }
        flags |= OF_VISIBLE;
        Draw();
        if (flags & OF_LABELLED) {
            ShowName(true);
        }
    } else if (IsDisplayable()) {
        // Erased while OF_VISIBLE is still set, since SelectStatePen may choose another pen
        // without it.
        Erase();
        flags &= ~OF_VISIBLE;
        if (flags & OF_LABELLED) {
            ShowName(false);
        }
    }
}

void TGeoObject::ShowName(bool show) {
    if (flags & OF_LABELLED) {
        // The label is taken to be the first child, here and in RenameSteps and Blink.
        TGeoObject* label = ChildAt(0);
        if (!label) {
            return;
        }
        if (show) {
            label->colour = colour;
            label->brush = Context().BrushFor(colour);
            drawing_->Reactivate(label->Number());
        } else {
            label->SetVisible(false);
        }
        return;
    }
    if (show && labelFactory) {
        if (std::unique_ptr<TGeoObject> label = labelFactory(*this)) {
            drawing_->Insert(std::move(label));
            flags |= OF_LABELLED;
        }
    }
}

void TGeoObject::Highlight(bool withDependants) {
    if (flags & OF_HIGHLIGHT) {
        return;
    }
    if (withDependants) {
        for (std::size_t i = 0; i < children.Size(); ++i) {
            TGeoObject* child = ChildAt(i);
            // Children of kind 10 are passed over, and with them whatever depends on them.
            if (child && child->kind != 10) {
                child->Highlight(true);
            }
        }
    }
    if (flags & (OF_VISIBLE | OF_TEMP_SHOWN)) {
        // The flag changes between the two paintings because it decides which pen SelectStatePen
        // picks.
        Erase();
        flags |= OF_HIGHLIGHT;
        Draw();
    } else {
        flags |= OF_HIGHLIGHT;
    }
}

void TGeoObject::Unhighlight() {
    if (!(flags & OF_HIGHLIGHT)) {
        return;
    }
    for (std::size_t i = 0; i < children.Size(); ++i) {
        if (TGeoObject* child = ChildAt(i)) {
            child->Unhighlight();
        }
    }
    if (IsDisplayable()) {
        Erase();
        flags &= ~OF_HIGHLIGHT;
        Draw();
    } else {
        flags &= ~OF_HIGHLIGHT;
    }
}

bool TGeoObject::IsShown() const {
    // OF_OWN_LINE alone would lift the flags over the limit: 0x3400 counts as displayable, but
    // without that bit it is 0x3000 and not shown. The object must also lie within the drawing's
    // active part.
    return FlagsDisplayable(static_cast<std::uint16_t>(flags & ~OF_OWN_LINE)) &&
           drawing_->IndexOfNumber(number_) <= drawing_->activeEnd;
}

void TGeoObject::AutoName(char letter) {
    name.reset();
    if (std::int16_t* counter = drawing_->NameCounter(letter)) {
        // A counter at 3 with the letter g gives "g3" and moves on to 4. A letter without a
        // counter leaves the object unnamed, except for D and d.
        name = std::string(1, letter) + std::to_string(*counter);
        ++*counter;
    } else if (letter == 'D' || letter == 'd') {
        name = "Dummy";
    }
}

void TGeoObject::SetName(std::string_view text) {
    RenameSteps(text);
    // The children are told only after the new name is in place, since they may build their own
    // names from it.
    for (std::size_t i = 0; i < children.Size(); ++i) {
        if (TGeoObject* child = ChildAt(i)) {
            child->ParentRenamed();
        }
    }
}

void TGeoObject::RenameSteps(std::string_view text) {
    if (flags & OF_LABELLED) {
        TGeoObject* label = ChildAt(0);
        if (label) {
            label->Erase();
        }
        name = std::string(text);
        if (label) {
            label->Draw();
        }
        return;
    }
    // Comes before ShowName, so that a newly made label finds its owner already named.
    name = std::string(text);
    ShowName(true);
}

void TGeoObject::Blink() {
    TGeoObject* label = (flags & OF_LABELLED) ? ChildAt(0) : nullptr;
    flags |= OF_BLINK;
    if (label) {
        label->flags |= OF_BLINK;
    }
    if (!drawing_->blinkPhase) {
        Erase();
        if (label) {
            label->Erase();
        }
    }
}

std::string TGeoObject::FormatText(int text, std::initializer_list<std::string> args) {
    return FillFormat(LoadText(text), args);
}

std::string FillFormat(std::string_view format, std::initializer_list<std::string> args) {
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            // A placeholder without a text left vanishes, and surplus texts are ignored: "%s, %s"
            // filled with only "g1" gives "g1, ". Inserted texts are not searched for
            // placeholders.
            if (arg != args.end()) {
                out += *arg++;
            }
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void TGeoObject::SetLineStyle(std::int16_t newColour, std::int16_t width,
                              std::int16_t newLineStyle) {
    if (newColour >= 0) {
        colour = newColour;
    }
    if (width >= 0) {
        penWidth = width;
    }
    if (newLineStyle >= 0) {
        lineStyle = newLineStyle;
    }
    // Derived from all three settings, so it has to follow them even if only one has changed.
    pen = Context().PenFor(colour, lineStyle, penWidth);
}
