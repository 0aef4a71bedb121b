/*
 * Saves a drawing with every expected object type, loads it into a second document and saves that
 * one again. The two files must be equal byte for byte, and the objects must have the same classes
 * in the same order. The set of stream types is checked first, so the round trip cannot pass with
 * a type left out.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "support/every_class_drawing.h"

namespace {

using EveryClass = TFilesTest;

TEST_F(EveryClass, DrawingWithOneObjectOfEachClassComesBackByteForByte) {
    TDrawing& d = document.Drawing();
    BuildEveryClass(d);
    std::set<std::int16_t> types;
    for (int i = 0; i < d.Count(); ++i) {
        types.insert(d.At(i)->StreamType());
    }
    // Every object type: 153 to 188 but the recorded locus point (169) and 171, which the
    // label classes share as their record form but no class writes.
    std::set<std::int16_t> expected;
    // 36 numbers, of which 34 remain. Comparing sets finds both an absent type and an unexpected
    // one, while repeated types do no harm.
    for (std::int16_t t = 153; t <= 188; ++t) {
        if (t != 169 && t != 171) {
            expected.insert(t);
        }
    }
    EXPECT_EQ(types, expected);

    document.geoFileName = Path("alle.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    const std::vector<std::uint8_t> written = ReadFile(document.geoFileName);
    TGeoDocument other(settings);
    other.Context().area = {800, 600};
    other.geoFileName = document.geoFileName;
    ASSERT_TRUE(LoadDrawing(other, box));
    // The text is fetched only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(box.shown.empty()) << Texts().front();
    ASSERT_EQ(other.Drawing().Count(), d.Count());
    for (int i = 0; i < d.Count(); ++i) {
        const TGeoObject& loaded = *other.Drawing().At(i);
        const TGeoObject& original = *d.At(i);
        // Applied to references, typeid gives the class of the actual object, so a record read
        // back as another class shows.
        EXPECT_EQ(typeid(loaded), typeid(original)) << i;
    }
    other.geoFileName = Path("wieder.geo");
    ASSERT_TRUE(SaveDrawing(other, box));
    EXPECT_EQ(ReadFile(other.geoFileName), written);
}

}  // namespace
