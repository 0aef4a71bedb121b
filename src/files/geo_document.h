#pragma once
// The current drawing with everything that a GEO file holds beside it (its pen and brush
// tables, the two watched terms) and the file state of the drawing window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "model/model_context.h"
#include "styles/styletables.h"
#include "terms/term.h"

struct TDisplaySettings;

class TGeoDocument {
  public:
    // An empty drawing with new tables; the window gives it its coordinate system once it
    // knows its area.
    explicit TGeoDocument(TDisplaySettings& settings);
    ~TGeoDocument();
    TGeoDocument(const TGeoDocument&) = delete;
    TGeoDocument& operator=(const TGeoDocument&) = delete;

    TModelContext& Context() { return context_; }
    const TModelContext& Context() const { return context_; }
    TStyleTables& Styles() { return *styles_; }
    const TStyleTables& Styles() const { return *styles_; }
    TDrawing& Drawing() { return *drawing_; }
    const TDrawing& Drawing() const { return *drawing_; }

    // Frees the current drawing, then its tables, and puts the new ones in their place. The
    // drawing must have been made on this document's context.
    void Install(std::unique_ptr<TStyleTables> styles, std::unique_ptr<TDrawing> drawing);

    // The terms whose values the TERM_WERTE dialog shows.
    std::unique_ptr<TTerm> watched[2];

    // Whether a save now would write other bytes than a save right after the last load, save
    // or new drawing would have written.
    bool Changed();
    // What a save would write now becomes the unchanged state.
    void MarkUnchanged();
    // The same with the bytes a save has just written.
    void MarkUnchanged(std::vector<std::uint8_t> written);
    // The unchanged state is what `make` returns, asked for when it is first needed; it must
    // make what MarkUnchanged() would have taken now.
    using TImageMaker = std::function<std::vector<std::uint8_t>()>;
    void MarkUnchangedAsMadeBy(TImageMaker make);

    std::string geoFileName;
    bool untitled = true;
    // The GEO file information of the last load; empty before any load.
    std::string fileInfo;

  private:
    std::unique_ptr<TStyleTables> styles_;
    TModelContext context_;
    std::unique_ptr<TDrawing> drawing_;
    std::vector<std::uint8_t> ImageNow();

    std::vector<std::uint8_t> unchanged_;
    TImageMaker unchangedLater_;       // set while unchanged_ is still to be made
    std::vector<std::uint8_t> spare_;  // the room of an earlier image
};
