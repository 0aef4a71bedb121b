/*
 * Turns the text of a term into a tree, computes it, prints it back and moves it through streams.
 * Parse replaces the whole state; Evaluate and Regenerate then work on the stored tree and leave
 * its nodes alone, while status, error text and text follow their outcome. The drawing is passed
 * into the calls that need it and is not kept, so a holder has to hand in the one the tree's
 * object numbers belong to. Registration, the mark test and the completion of parent lists share
 * one walk over the measure calls.
 */
#include "terms/term.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/strings.h"
#include "terms/numeric.h"
#include "terms/term_evaluator.h"
#include "terms/term_parser.h"
#include "terms/term_printer.h"

namespace {

// One length byte followed by up to 255 characters.
constexpr std::size_t kTextField = 256;

// A measure call holds its measure number in the right child, and the packed parent list hangs to
// the right of that number. Null when either node is absent.
const TTermNode* ParentListOf(const TTermNode& measureCall) {
    return measureCall.right ? measureCall.right->right.get() : nullptr;
}

std::int16_t MeasureNumberOf(const TTermNode& measureCall) {
    return measureCall.right ? NodeNumber(measureCall.right->value) : 0;
}

// The registry takes functions that return the base type, which a pointer to TTerm::Load would not
// match.
std::unique_ptr<TStreamable> LoadTerm(TStream& s) {
    return TTerm::Load(s);
}

std::unique_ptr<TStreamable> LoadTermNode(TStream& s) {
    return TTermNode::Load(s);
}

}  // namespace

void TTerm::Clear() {
    root_.reset();
    text_.clear();
    errorText_.clear();
    errorPosition_ = 0;
    status_ = tsEmpty;
}

void TTerm::Parse(TTermDrawing& drawing, const std::string& text) {
    Clear();
    if (Utf8Length(text) > kMaxTermText) {
        // The dialogs never pass more; anything longer would not fit the stored text.
        text_ = Utf8Left(text, kMaxTermText);
        LoadMessageInto(303, errorText_, kMaxTermText);
        errorPosition_ = static_cast<std::int16_t>(kMaxTermText + 1);
        status_ = tsSyntaxError;
        return;
    }
    // The text stays even when parsing fails, because the error position counts characters in it.
    text_ = text;
    if (text_.empty()) {
        return;
    }
    TTermParser parser(drawing);
    TParseResult result = parser.Parse(text_);
    root_ = std::move(result.root);
    errorText_ = std::move(result.errorText);
    errorPosition_ = result.errorPosition;
    status_ = root_ ? tsValid : tsSyntaxError;
}

void TTerm::Evaluate(const TTermDrawing& drawing, double x, double& result) {
    // An earlier evaluation error is wiped first, so a term recovers once its measures are defined
    // again. On an error result is still written, with 0 standing in for each failing node.
    status_ = tsValid;
    errorText_.clear();
    if (!root_) {
        status_ = tsEmpty;
        return;
    }
    TTermEvaluator evaluator(drawing, x);
    result = evaluator.Evaluate(root_.get());
    if (evaluator.LastError() != 0) {
        LoadMessageInto(evaluator.LastError(), errorText_, kMaxTermText);
        status_ = tsEvaluationError;
    }
}

void TTerm::Regenerate(const TTermDrawing& drawing) {
    if (!root_ || status_ != tsValid) {
        return;
    }
    errorText_.clear();
    TTermPrinter printer(drawing);
    const std::string printed = printer.Print(root_.get());
    if (printer.LastError() != 0) {
        LoadMessageInto(printer.LastError(), errorText_, kMaxTermText);
        text_.clear();
        return;
    }
    text_ = Utf8Left(printed, kMaxTermText);
}

std::unique_ptr<TTerm> TTerm::Copy() const {
    auto copy = std::make_unique<TTerm>();
    copy->root_ = root_ ? root_->DeepCopy() : nullptr;
    copy->text_ = text_;
    copy->errorText_ = errorText_;
    copy->errorPosition_ = errorPosition_;
    copy->status_ = status_;
    return copy;
}

void TTerm::Scale(double k) {
    // Multiplying is right for a bare number alone: 12.5 scaled by 2 becomes 25, and the text
    // follows.
    if (!root_ || root_->op != toConstant) {
        return;
    }
    root_->value *= k;
    // What Regenerate prints for a constant; a constant needs no drawing.
    if (status_ == tsValid) {
        errorText_.clear();
        text_ = FormatNumber(root_->value);
    }
}

void TTerm::CompleteParentLists(const TTermDrawing& drawing) {
    ForEachMeasureNode(root_.get(), [&](TTermNode& call) {
        TTermNode* argument = call.right.get();
        if (!argument || argument->right) {
            return;
        }
        // The search includes withdrawn measures. A call whose measure or angle is not found keeps
        // its short form, and a later run can still complete it.
        const auto measure = drawing.ObjectByNumber(NodeNumber(argument->value));
        if (!measure) {
            return;
        }
        TParentList parents{};
        if (call.op == toDistance) {
            parents = {measure->parents[0], measure->parents[1], 0, 0};
        } else {
            // An angle measure knows just its angle; the three points are the parents of that
            // angle, hence the second lookup.
            const auto angle = drawing.ObjectByNumber(measure->parents[0]);
            if (!angle) {
                return;
            }
            parents = {angle->parents[0], angle->parents[1], angle->parents[2], 0};
        }
        // Same shape as the parser builds: a distance between objects 3 and 5 gets the list {3, 5,
        // 0, 0}.
        argument->right = std::make_unique<TTermNode>(toConstant, PackParentList(parents));
    });
}

void TTerm::Register(TTermDrawing& drawing, std::int16_t owner) const {
    // Each call adds an entry, so a term that reads one measure twice enters the owner twice. A
    // single Unregister still clears both, since RemoveChild drops every equal entry.
    ForEachMeasureNode(root_.get(), [&](const TTermNode& call) {
        drawing.AddChild(MeasureNumberOf(call), owner);
    });
}

void TTerm::Unregister(TTermDrawing& drawing, std::int16_t owner) const {
    ForEachMeasureNode(root_.get(), [&](const TTermNode& call) {
        drawing.RemoveChild(MeasureNumberOf(call), owner);
    });
}

bool TTerm::MeasuresUnmarked(const TTermDrawing& drawing) const {
    bool unmarked = true;
    ForEachMeasureNode(root_.get(), [&](const TTermNode& call) {
        const auto measure = drawing.ObjectByNumber(MeasureNumberOf(call));
        // A measure that no longer exists counts as unmarked.
        if (measure && measure->marked) {
            unmarked = false;
        }
    });
    return unmarked;
}

bool TTerm::Equal(const TTermNode* a, const TTermNode* b) {
    if (!a || !b) {
        // Two absent subtrees are equal; an absent one never equals a present one.
        return a == b;
    }
    if (a->op != b->op) {
        return false;
    }
    if (a->op == toConstant) {
        return a->value == b->value;
    }
    if (IsMeasureOp(a->op)) {
        // The measure numbers may differ; the named objects decide.
        return Equal(ParentListOf(*a), ParentListOf(*b));
    }
    // Operands compare in order, so A+B differs from B+A. The value of a bracket node is ignored:
    // (x) equals [x], but neither equals a bare x.
    return Equal(a->left.get(), b->left.get()) && Equal(a->right.get(), b->right.get());
}

void TTerm::Store(TStream& s) const {
    s.WriteByte(status_);
    std::array<std::uint8_t, kTextField> field{};
    // Cut after the conversion, when one character is one byte, so the length fits its byte and
    // the copy stays inside the field.
    const std::string bytes = root_ ? Utf8ToCp1252(text_).substr(0, kMaxTermText) : "";
    field[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(field.data() + 1, bytes.data(), bytes.size());
    s.WriteBytes(field.data(), field.size());
    Put(s, root_.get());
}

std::unique_ptr<TTerm> TTerm::Load(TStream& s) {
    auto term = std::make_unique<TTerm>();
    const std::uint8_t status = s.ReadByte();
    std::array<std::uint8_t, kTextField> field{};
    s.ReadBytes(field.data(), field.size());
    // The length byte cannot exceed 255, so the view ends within the field whatever was read.
    term->text_ =
        Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(field.data()) + 1, field[0]));
    term->root_ = TTermNode::GetChild(s);
    // GetChild returns null for an absent root as well as for a failed read; the stream state
    // tells them apart.
    if (!s.Good()) {
        return nullptr;
    }
    if (status <= tsValid) {
        term->status_ = static_cast<TTermStatus>(status);
    } else {
        term->status_ = term->root_ ? tsEvaluationError : tsEmpty;
    }
    return term;
}

void RegisterTermStreamTypes() {
    RegisterStreamType(kTermStreamType, LoadTerm);
    RegisterStreamType(kTermNodeStreamType, LoadTermNode);
}
