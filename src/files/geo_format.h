#pragma once
// The GEO file layout: header text, pen table, brush table, drawing, the screen scale and the
// two watched terms, in that order.

#include <memory>
#include <string>

#include "platform/stream.h"

class TDrawing;
class TGeoDocument;
class TModelContext;
class TStyleTables;

// The header this program writes.
inline constexpr const char* geoHeader = "ORTHEX 1.4";

// Every header from "ORTHEX 1.0" up to "ORTHEX 1.4", compared as texts.
bool IsReadableGeoHeader(const std::string& header);

// Registers every stream type a GEO file can hold; safe to call more than once.
void RegisterGeoStreamTypes();

// All seven items; the watched terms are written as they stand.
void WriteGeoFile(TStream& s, const TGeoDocument& document);

// The pen table, the brush table and the drawing (items 2 to 4), read into fresh objects; the
// drawing is made on context. Both results stay null unless all three were read.
bool ReadGeoCollections(TStream& s, TModelContext& context, std::unique_ptr<TStyleTables>& styles,
                        std::unique_ptr<TDrawing>& drawing);
