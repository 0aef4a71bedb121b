#include "files/geo_document.h"

#include <algorithm>
#include <utility>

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

// Images are written into the room of the last one, as a drawing of tens of thousands of
// objects takes megabytes.
std::vector<std::uint8_t> TGeoDocument::ImageNow(std::size_t expected) {
    spare_.reserve(std::max(expected, unchanged_.size()));
    return SaveImage(*this, std::move(spare_));
}

bool TGeoDocument::Changed() {
    spare_ = ImageNow(0);
    return spare_ != unchanged_;
}

void TGeoDocument::MarkUnchanged(std::size_t expected) {
    std::vector<std::uint8_t> image = ImageNow(expected);
    spare_ = std::move(unchanged_);
    unchanged_ = std::move(image);
}
