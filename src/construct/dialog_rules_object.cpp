/*
 * Checks and applies a typed object name and builds the text of the information box.
 * CheckObjectName only reads and reports; ApplyObjectName repeats none of its tests, so it has to
 * run after an accepted check. The box text joins the object's own description with name lists,
 * which look each number up in the drawing.
 */
#include "construct/dialog_rules_object.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/base_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/cp1252.h"
#include "terms/name_charset.h"

namespace {

constexpr const char* kNoName = "N.N.";

// Byte length of the UTF-8 character that starts with this byte.
std::size_t CharacterLength(unsigned char lead) {
    // The first byte alone decides: 0xC3 gives 2, 0xE2 gives 3. A stray continuation byte (0x80 to
    // 0xBF) counts as 1, so a scan still advances.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// A character outside Windows-1252 converts to '?', which is a name character itself.
bool IsNameText(std::string_view character) {
    const std::string code = Utf8ToCp1252(character);
    if (code.size() != 1 || (code[0] == '?' && character != "?")) {
        return false;
    }
    return IsNameCharacter(static_cast<unsigned char>(code[0]));
}

std::string NameOf(const TDrawing& drawing, std::int16_t number) {
    const TGeoObject* o = drawing.ObjectByNumber(number);
    // A number without an object and an object without a name both show as N.N.
    return o && o->name ? *o->name : kNoName;
}

// "  A,  B;" or "   keine;".
std::string NameList(const TDrawing& drawing, std::span<const std::int16_t> numbers,
                     std::size_t from) {
    if (from >= numbers.size()) {
        return "   keine;";
    }
    std::string text = "  ";
    for (std::size_t i = from; i < numbers.size(); ++i) {
        if (i > from) {
            text += ",  ";
        }
        text += NameOf(drawing, numbers[i]);
    }
    return text + ";";
}

}  // namespace

TNameCheck CheckObjectName(const TDrawing& drawing, const TGeoObject& object,
                           std::string_view name) {
    if (name.empty()) {
        return {};
    }
    std::size_t index = 0;
    // Two counters run side by side: at in bytes, index in characters. If a two-byte character and
    // a plain letter pass, an error in the third character is found at byte 3 but reported as
    // index 2.
    for (std::size_t at = 0; at < name.size(); ++index) {
        // The minimum keeps a sequence cut off at the end of the name from moving at past its
        // size.
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(name[at])), name.size() - at);
        if (!IsNameText(name.substr(at, length))) {
            return {TNameCheck::InvalidCharacter, index};
        }
        at += length;
    }
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGeoObject* other = drawing.At(i);
        // The object itself is skipped by address, so confirming its unchanged name is no
        // duplicate.
        if (other != &object && other->name && *other->name == name) {
            return {TNameCheck::Duplicate, 0};
        }
    }
    return {};
}

void ApplyObjectName(TGeoObject& object, std::string_view name, bool showLabel) {
    if (!name.empty()) {
        object.SetName(name);
    }
    object.ShowName(showLabel && !name.empty());
}

std::string ObjectInfoCaption(const TGeoObject& object) {
    return "Info über " + (object.name ? *object.name : std::string(kNoName));
}

std::string ObjectInfoText(const TGeoObject& object) {
    const TDrawing& drawing = object.Drawing();
    // The name label is always the first child.
    const std::size_t firstChild = (object.flags & OF_LABELLED) ? 1 : 0;
    std::string text = object.Describe() +
                       "\n\n Kinder: " + NameList(drawing, object.children.Items(), firstChild);
    if (object.kind == kBasePoint) {
        if (const auto* point = dynamic_cast<const TBasePoint*>(&object)) {
            text += "\n Freunde: " + NameList(drawing, point->friends.Items(), 0);
        }
    }
    // The limit applies to the finished text, so a long list of children can push the friends out.
    return Utf8Left(text, kObjectInfoCapacity);
}
