#pragma once
// What a save of the drawing would write, taken without touching what the user sees, so that
// "changed" means exactly that a save now would write other bytes than the last one would.

#include <cstdint>
#include <vector>

class TGeoDocument;

// The steps of a save that leave the drawing shown as it is: pens and brushes that no object
// uses are dropped and the watched terms are printed from their trees with the current names.
void TidyForSave(TGeoDocument& document);

// The bytes SaveDrawing would write now. The undo history is dropped from a copy only.
// The room of `buffer` is used for it, so that an image about the size of an earlier one
// needs no new memory.
std::vector<std::uint8_t> SaveImage(TGeoDocument& document, std::vector<std::uint8_t> buffer = {});
