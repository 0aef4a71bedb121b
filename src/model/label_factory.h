#pragma once
// The name label class that fits an owner's kind.

#include <memory>

class TGeoObject;

// Null for kinds that carry no label.
std::unique_ptr<TGeoObject> MakeNameLabel(TGeoObject& owner);
