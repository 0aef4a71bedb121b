#include "files/geo_document.h"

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
std::vector<std::uint8_t> TGeoDocument::ImageNow() {
    spare_.reserve(unchanged_.size());
    return SaveImage(*this, std::move(spare_));
}

bool TGeoDocument::Changed() {
    if (unchangedLater_) {
        unchanged_ = std::exchange(unchangedLater_, nullptr)();
    }
    spare_ = ImageNow();
    return spare_ != unchanged_;
}

void TGeoDocument::MarkUnchanged() {
    MarkUnchanged(ImageNow());
}

void TGeoDocument::MarkUnchanged(std::vector<std::uint8_t> written) {
    unchangedLater_ = nullptr;
    spare_ = std::move(unchanged_);
    unchanged_ = std::move(written);
}

void TGeoDocument::MarkUnchangedAsMadeBy(TImageMaker make) {
    unchangedLater_ = std::move(make);
    unchanged_.clear();
}
