/*
 * Recursive descent over the text of a term, from sums through products and powers down to single
 * factors. The methods share one position, which Consume moves past a token and the blanks behind
 * it, and one recorded error; a null node tells the caller to give up. Measure calls reach into
 * the drawing while parsing: they look up the named objects and find, bring back or create the
 * measure, so the finished tree holds object numbers instead of names.
 */
#include "terms/term_parser.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/strings.h"
#include "terms/name_charset.h"
#include "terms/numeric.h"
#include "terms/term_functions.h"

namespace {

constexpr std::size_t kMaxErrorText = 255;
constexpr int kNoNumberLeft = 1661;
// Any exponent beyond this has driven every literal to infinity or zero long before.
constexpr double kMaxExponentSteps = 2000;
// An undefined Windows-1252 code: stands for a character the code page cannot hold, so that it
// matches neither a name character nor any token.
constexpr char kForeign = '\x81';

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One Windows-1252 code per character of the UTF-8 text.
std::string ToCodes(std::string_view text) {
    // With one code per character, positions in the codes are also character positions in the
    // original text, which the reported error position relies on.
    std::string codes;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i + 1;
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
        const std::string_view character = text.substr(i, end - i);
        const std::string code = Utf8ToCp1252(character);
        // A question mark as the code counts only if the text really has one there; otherwise it
        // marks a character without a code.
        codes += code.size() == 1 && (code != "?" || character == "?") ? code[0] : kForeign;
        i = end;
    }
    return codes;
}

// Kinds 10 to 25.
bool IsPoint(std::int16_t kind) {
    return kind >= 10 && kind <= 25;
}

std::unique_ptr<TTermNode> Constant(double value) {
    return std::make_unique<TTermNode>(toConstant, value);
}

}  // namespace

TParseResult TTermParser::Parse(std::string_view text) {
    text_ = ToCodes(text);
    upper_ = UpperCopy(text_);
    pos_ = 0;
    errorNumber_ = 0;
    errorText_.clear();
    // Skips leading blanks, since the other methods expect to start on a token.
    Consume(0);

    TParseResult result;
    result.root = Expression();
    // A tree alone is not enough: the whole text must be used up and no error recorded. In "2 x"
    // the 2 parses, the x is left over, and message 303 is reported at position 3.
    if (pos_ < text_.size() || Recorded()) {
        if (errorText_.empty()) {
            LoadMessageInto(303, errorText_, kMaxErrorText);
        }
        result.root.reset();
        result.errorText = errorText_;
        result.errorPosition =
            static_cast<std::int16_t>(std::min<std::size_t>(pos_ + 1, INT16_MAX));
    }
    return result;
}

void TTermParser::Consume(std::size_t n) {
    // Stops at the end of the text, so the position is never beyond its size.
    pos_ = std::min(pos_ + n, text_.size());
    while (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
    }
}

// Replaces whatever was recorded before; RecordIfNone is for callers that must not hide a more
// exact message from further inside.
void TTermParser::Record(int number) {
    errorNumber_ = number;
    errorText_.clear();
    LoadMessageInto(number, errorText_, kMaxErrorText);
}

void TTermParser::RecordIfNone(int number) {
    if (!Recorded()) {
        Record(number);
    }
}

void TTermParser::RecordMissingBracket(char closing) {
    errorNumber_ = 304;
    // The message text continues directly after the missing bracket.
    errorText_ = Utf8Left("'" + std::string(1, closing) + LoadText(304), kMaxErrorText);
}

std::unique_ptr<TTermNode> TTermParser::Expression() {
    std::unique_ptr<TTermNode> result = Product();
    // The tree so far becomes the left operand, which groups from the left: 8-3-2 is (8-3)-2 = 3.
    while (result && (Next('+') || Next('-'))) {
        const std::uint8_t op = Next('+') ? toAdd : toSubtract;
        Consume(1);
        std::unique_ptr<TTermNode> right = Product();
        if (!right) {
            return nullptr;
        }
        result = std::make_unique<TTermNode>(op, 0, std::move(result), std::move(right));
    }
    return result;
}

std::unique_ptr<TTermNode> TTermParser::Product() {
    std::unique_ptr<TTermNode> result = PowerChain();
    // Grouped from the left like sums, so 12/3*2 is 8.
    while (result && (Next('*') || Next('/'))) {
        const std::uint8_t op = Next('*') ? toMultiply : toDivide;
        Consume(1);
        std::unique_ptr<TTermNode> right = PowerChain();
        if (!right) {
            return nullptr;
        }
        result = std::make_unique<TTermNode>(op, 0, std::move(result), std::move(right));
    }
    return result;
}

std::unique_ptr<TTermNode> TTermParser::PowerChain() {
    std::unique_ptr<TTermNode> base = Factor();
    // Chains group from the left as well: 2^3^2 is (2^3)^2 = 64. The exponent is a factor and may
    // bring its own sign, as in 2^-1.
    while (base && Next('^')) {
        Consume(1);
        std::unique_ptr<TTermNode> exponent = Factor();
        if (!exponent) {
            // Overrides the message that Factor left, so a missing exponent is reported as such.
            Record(308);
            return nullptr;
        }
        // A leading minus stays outside the power: -2^2 is -(2^2).
        std::unique_ptr<TTermNode>& target = base->op == toChangeSign ? base->right : base;
        target = std::make_unique<TTermNode>(toPower, 0, std::move(target), std::move(exponent));
    }
    return base;
}

std::unique_ptr<TTermNode> TTermParser::Factor() {
    // One plus and then one minus may lead: +-3 is -3, but -+3 is refused.
    if (Next('+')) {
        Consume(1);
    }
    const bool negate = Next('-');
    if (negate) {
        Consume(1);
    }
    std::unique_ptr<TTermNode> node = Number();
    if (!node && !Recorded()) {
        // Function names are tried before the single letters below; otherwise EXP would be taken
        // for the constant E.
        node = CallOrBracket();
    }
    if (!node && !Recorded()) {
        if (Next('X') || Next('x')) {
            Consume(1);
            node = std::make_unique<TTermNode>(toVariable, 0);
        } else if (Next('E')) {
            Consume(1);
            node = Constant(std::exp(1.0));
        } else if (Next('P')) {
            Consume(1);
            if (Next('I')) {
                Consume(1);
                node = Constant(3.141592653589793);
            } else {
                Record(306);
            }
        } else {
            RecordIfNone(307);
        }
    }
    if (node && negate) {
        // The operand goes to the right as in a function call; PowerChain reaches for it there
        // when a power follows.
        node = std::make_unique<TTermNode>(toChangeSign, 0, nullptr, std::move(node));
    }
    return node;
}

bool TTermParser::ReadDigits(double& value, int& count) {
    value = 0;
    count = 0;
    while (AtDigit()) {
        // Summed up in a double, so a long row of digits cannot overflow an integer. Consume also
        // skips blanks between digits, which makes "1 000" read as 1000.
        value = value * 10 + (text_[pos_] - '0');
        ++count;
        Consume(1);
    }
    return count > 0;
}

std::unique_ptr<TTermNode> TTermParser::Number() {
    if (!AtDigit()) {
        return nullptr;
    }
    double value = 0;
    int count = 0;
    ReadDigits(value, count);
    if (Next('.') || Next(',')) {
        Consume(1);
        double fraction = 0;
        if (!ReadDigits(fraction, count)) {
            return nullptr;
        }
        // The second ReadDigits has set count to the digits after the point: "2,05" gives 5 with
        // count 2, hence 0.05 and 2.05. Leading zeros are kept that way.
        for (int i = 0; i < count; ++i) {
            fraction /= 10;
        }
        value += fraction;
    }
    // Directly after a number an E opens an exponent and is not the constant: 2E3 is 2000.
    if (Next('E')) {
        Consume(1);
        if (Next('+')) {
            Consume(1);
        }
        const bool down = Next('-');
        if (down) {
            Consume(1);
        }
        double exponent = 0;
        if (!ReadDigits(exponent, count)) {
            return nullptr;
        }
        const double steps = std::min(std::round(exponent), kMaxExponentSteps);
        // Leaves early once the value is 0 or infinite, as further steps change nothing.
        for (int i = 0; i < steps && value != 0 && std::isfinite(value); ++i) {
            value = down ? value / 10 : value * 10;
        }
    }
    if (!std::isfinite(value)) {
        // The node is still returned, but the recorded error makes Parse drop the tree.
        RecordIfNone(303);
    }
    return Constant(value);
}

std::unique_ptr<TTermNode> TTermParser::CallOrBracket() {
    int function = 0;
    const auto functions = TermFunctions();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const std::string_view name = functions[i].name;
        // The upper-case copy has the same length as the text, so one position serves both, and
        // names match in either case.
        if (upper_.compare(pos_, name.size(), name) == 0) {
            function = static_cast<int>(i) + 1;
            Consume(name.size());
            break;
        }
    }
    const std::size_t bracket =
        pos_ < text_.size() ? kTermBrackets.find(text_[pos_]) : std::string_view::npos;
    // Opening brackets sit at the even places of the table. Without one, a function name is an
    // error, while no name at all returns null unrecorded so that Factor can try the letters.
    if (bracket == std::string_view::npos || bracket % 2 != 0) {
        if (function != 0) {
            Record(305);
        }
        return nullptr;
    }
    Consume(1);
    const std::uint8_t op =
        static_cast<std::uint8_t>(function == 0 ? toBracket : function + toFirstFunction - 1);
    // Measure calls take object names; everything else in brackets is a full expression.
    std::unique_ptr<TTermNode> inside = IsMeasureOp(op) ? MeasureArguments(op) : Expression();
    if (!inside) {
        RecordIfNone(303);
        return nullptr;
    }
    // The partner follows its opening bracket, so the kinds cannot be mixed: "[" at index 2 needs
    // "]" at 3, and the node keeps 3 as its value.
    const char closing = kTermBrackets[bracket + 1];
    if (!Next(closing)) {
        if (!Recorded()) {
            RecordMissingBracket(closing);
        }
        return nullptr;
    }
    Consume(1);
    return std::make_unique<TTermNode>(op, static_cast<double>(bracket + 1), nullptr,
                                       std::move(inside));
}

std::int16_t TTermParser::ObjectName() {
    std::size_t end = pos_;
    while (end < text_.size() && IsNameCharacter(static_cast<unsigned char>(text_[end]))) {
        ++end;
    }
    const std::string name = Cp1252ToUtf8(std::string_view(text_).substr(pos_, end - pos_));
    // Moves on before the lookup, so an unknown name is reported at the position behind it.
    Consume(end - pos_);
    if (name.empty()) {
        return 0;
    }
    const TNamedObject found = drawing_.FindConstructionObject(name);
    // A withdrawn object counts as not found; terms name active objects.
    return found.active ? found.number : 0;
}

// Needs room for count numbers and fills them in the order written; after a failure the array is
// partly filled.
bool TTermParser::NameList(std::int16_t* numbers, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (!Next(';')) {
                Record(301);
                return false;
            }
            Consume(1);
        }
        numbers[i] = ObjectName();
        if (numbers[i] == 0) {
            Record(300);
            return false;
        }
    }
    return true;
}

std::unique_ptr<TTermNode> TTermParser::MeasureArguments(std::uint8_t op) {
    TParentList parents{};
    const int count = op == toDistance ? 2 : 3;
    if (!NameList(parents.data(), count)) {
        return nullptr;
    }
    const std::int16_t measure =
        op == toDistance ? DistanceMeasure(parents) : AngleMeasure(parents);
    if (measure == 0) {
        return nullptr;
    }
    // For D(A;B) with objects 3 and 5 and measure 12, this is a constant 12 with the list {3, 5,
    // 0, 0} on its right; the caller puts the call node above it.
    return std::make_unique<TTermNode>(toConstant, measure, nullptr,
                                       Constant(PackParentList(parents)));
}

// Passes 0 through untouched, so a search result can be handed in directly.
std::int16_t TTermParser::BringBack(std::int16_t number) {
    if (number != 0 && !drawing_.ActiveObjectByNumber(number)) {
        drawing_.Reactivate(number);
    }
    return number;
}

bool TTermParser::HasRoom(int count) {
    if (drawing_.CanCreate(count)) {
        return true;
    }
    Record(kNoNumberLeft);
    return false;
}

std::int16_t TTermParser::DistanceMeasure(const TParentList& p) {
    // The search takes the parents in either order, so D(A;B) and D(B;A) share one measure.
    const std::int16_t found = drawing_.FindEquivalent(kKindDistanceMeasure, p[0], p[1], 0);
    if (found != 0) {
        return BringBack(found);
    }
    return HasRoom(1) ? drawing_.CreateDistanceMeasure(p[0], p[1]) : 0;
}

std::int16_t TTermParser::AngleMeasure(const TParentList& p) {
    std::int16_t angle = BringBack(drawing_.FindEquivalent(kKindAngle, p[0], p[1], p[2]));
    if (angle == 0) {
        // Checked just for a new angle; one that was found is taken as it is.
        for (int i = 0; i < 3; ++i) {
            const auto object = drawing_.ObjectByNumber(p[static_cast<std::size_t>(i)]);
            if (!object || !IsPoint(object->kind)) {
                Record(302);
                return 0;
            }
        }
        // A new angle has no measure yet; both or neither are made.
        if (!HasRoom(2)) {
            return 0;
        }
        angle = drawing_.CreateAngle(p[0], p[1], p[2]);
    }
    // A withdrawn measure is brought back too; otherwise the term could never read it.
    const std::int16_t found = drawing_.FindEquivalent(kKindAngleMeasure, angle, 0, 0);
    if (found != 0) {
        return BringBack(found);
    }
    // Asks again because an angle that already existed may have no measure, and then the check for
    // two was not made.
    return HasRoom(1) ? drawing_.CreateAngleMeasure(angle) : 0;
}
