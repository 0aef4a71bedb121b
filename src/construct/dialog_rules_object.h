#pragma once
// The rules of OBJEKTEDITOR ("Objekt benennen") and its information box: which names are
// accepted, what "Ok" changes, and what the box says about the object.

#include <cstddef>
#include <string>
#include <string_view>

class TDrawing;
class TGeoObject;

constexpr std::size_t kObjectNameCapacity = 51;
constexpr std::size_t kObjectInfoCapacity = 255;

struct TNameCheck {
    enum TOutcome { Accepted, InvalidCharacter, Duplicate };
    TOutcome outcome = Accepted;
    // InvalidCharacter: the character's index, counted in characters from 0.
    std::size_t position = 0;
};

// A name typed for the object. An empty name is accepted (it keeps the old name). Another
// object with the same name counts even when it is withdrawn and only held for undo; the
// comparison is exact and case-sensitive.
TNameCheck CheckObjectName(const TDrawing& drawing, const TGeoObject& object,
                           std::string_view name);

// "Ok" after the check: a given name replaces the old one; the name label is shown when the
// box was ticked and a name was given, and removed otherwise.
void ApplyObjectName(TGeoObject& object, std::string_view name, bool showLabel);

// The information box: "Info über" the name (N.N. without one), and the description followed by
// the children and, for a free base point, its friends; at most 255 characters.
std::string ObjectInfoCaption(const TGeoObject& object);
std::string ObjectInfoText(const TGeoObject& object);
