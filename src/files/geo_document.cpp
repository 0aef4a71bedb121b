#include "files/geo_document.h"

#include "files/save_image.h"

TGeoDocument::TGeoDocument(TDisplaySettings& settings)
    : styles_(std::make_unique<TStyleTables>()),
      context_(*styles_, settings),
      drawing_(std::make_unique<TDrawing>(context_)) {}

TGeoDocument::~TGeoDocument() {
    // The objects erase themselves with the pens of their own tables.
    drawing_.reset();
}

void TGeoDocument::Install(std::unique_ptr<TStyleTables> styles,
                           std::unique_ptr<TDrawing> drawing) {
    drawing_.reset();
    context_.SetStyles(*styles);
    styles_ = std::move(styles);
    drawing_ = std::move(drawing);
}

bool TGeoDocument::Changed() {
    return SaveImage(*this) != unchanged_;
}

void TGeoDocument::MarkUnchanged() {
    unchanged_ = SaveImage(*this);
}
