// A file whose object numbers reach the top loads, and the loader never hands a number out
// twice: a coordinate system it would have to add finds no numbers left, so the file is
// refused rather than given duplicates.

#include <gtest/gtest.h>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/kinds.h"
#include "platform/strings.h"

namespace {

using FullCounterFile = TFilesTest;

TEST_F(FullCounterFile, AMissingCoordinateSystemNeedsFiveFreeNumbers) {
    struct TCase {
        int storedCounter;
        bool loads;
    };
    for (const TCase c : {TCase{32763, true}, TCase{32764, false}, TCase{32767, false}}) {
        TGeoDocument loaded(settings);
        TMemoryStream in(
            GeoFile("ORTHEX 1.4", SampleCollections(screenScale, c.storedCounter, false)));
        box.shown.clear();
        EXPECT_EQ(LoadDrawingFrom(loaded, in, box), c.loads) << c.storedCounter;
        if (c.loads) {
            const TDrawing& d = loaded.Drawing();
            EXPECT_EQ(d.At(0)->kind, kOrigin);
            EXPECT_EQ(d.At(4)->Number(), 32767);
            EXPECT_FALSE(d.CanTakeNumbers(1));
        } else {
            EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(458)}) << c.storedCounter;
        }
    }
}

}  // namespace
