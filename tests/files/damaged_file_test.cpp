/*
 * Feeds cut, bit-flipped and wrongly typed files to LoadDrawing and checks that a refused load
 * leaves the document as it was. The fixture fills the document with a small drawing and keeps its
 * file form as a snapshot. ExpectRefused writes damaged bytes under the document's file name,
 * loads them, and compares the drawing's address and a new snapshot with the kept ones. Several
 * tests place the damage at offsets worked out from the record sizes of the sample file, so a
 * change to those records must be followed here.
 */
#include <gtest/gtest.h>

#include <random>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/base_point.h"
#include "platform/strings.h"

namespace {

class DamagedFile : public TFilesTest {
  protected:
    DamagedFile() {
        document.Context().area = {800, 600};
        TDrawing& d = document.Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        d.Add(std::make_unique<TBasePoint>(d, 10.0, 20.0, true));
        document.geoFileName = Path("damaged.geo");
        // Taken after the last change to the drawing; a later change would make each comparison
        // with it fail.
        before_ = Snapshot();
        drawing_ = &document.Drawing();
    }

    // The drawing as a file would hold it.
    std::vector<std::uint8_t> Snapshot() const {
        TMemoryStream s;
        WriteGeoFile(s, document);
        return s.Data();
    }
    // Loading must fail and leave the current drawing as it was.
    void ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& what) {
        WriteFile(document.geoFileName, bytes);
        // Emptied first, so that callers can look at the boxes of this load alone.
        box.shown.clear();
        EXPECT_FALSE(LoadDrawing(document, box)) << what;
        // The address tells a kept drawing from an equal one put in its place; the snapshot then
        // tells whether its content was touched.
        EXPECT_EQ(&document.Drawing(), drawing_) << what;
        EXPECT_EQ(Snapshot(), before_) << what;
        ASSERT_FALSE(box.shown.empty()) << what;
    }

    std::vector<std::uint8_t> before_;
    const TDrawing* drawing_ = nullptr;
};

TEST_F(DamagedFile, FileCutAnywhereBeforeTheScaleIsRefusedWith458) {
    const std::vector<std::uint8_t> file = SampleFile();
    // The header is an int16 length and ten characters, 12 bytes in all. The sum is the offset at
    // which the scale begins.
    const std::size_t collectionsEnd = 2 + 10 + SampleCollections().data.size();
    // Starts at 0, so the empty file is among the cases.
    for (std::size_t cut = 0; cut < collectionsEnd; ++cut) {
        ExpectRefused({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)},
                      "cut at " + std::to_string(cut));
        EXPECT_EQ(box.shown.back().text, LoadText(458)) << cut;
        EXPECT_EQ(box.shown.back().caption, LoadText(450)) << cut;
    }
    // Cut within the scale or the terms, the drawing is complete and replaces the current one.
    for (std::size_t cut = collectionsEnd; cut < file.size(); ++cut) {
        WriteFile(document.geoFileName,
                  {file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)});
        // A new document for each cut, so the ten objects counted below can only come from this
        // file.
        TGeoDocument other(settings);
        other.geoFileName = document.geoFileName;
        box.shown.clear();
        EXPECT_TRUE(LoadDrawing(other, box)) << cut;
        EXPECT_EQ(other.Drawing().Count(), 10) << cut;
        // The scale is an 8-byte real. With 0 to 7 of its bytes present one box with text 465
        // appears; from 8 on the scale is whole, and terms that are cut or absent bring no box.
        const bool scaleCut = cut < collectionsEnd + 8;
        EXPECT_EQ(box.shown.size(), scaleCut ? 1u : 0u) << cut;
        if (scaleCut && !box.shown.empty()) {
            EXPECT_EQ(box.shown[0].text, LoadText(465));
        }
    }
}

TEST_F(DamagedFile, FlippedBytesNeverCrashAndAFailedLoadChangesNothing) {
    const std::vector<std::uint8_t> file = SampleFile();
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::size_t> position(0, file.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> bytes = file;
        // One to four flips: round 0 makes one, round 3 four. The same bit may be hit twice and so
        // come back to its old value.
        for (int flips = 1 + round % 4; flips > 0; --flips) {
            bytes[position(random)] ^= static_cast<std::uint8_t>(1 << bit(random));
        }
        WriteFile(document.geoFileName, bytes);
        TGeoDocument other(settings);
        other.Context().area = {800, 600};
        other.geoFileName = document.geoFileName;
        const TDrawing* current = &other.Drawing();
        // A load may also succeed, for instance when only a coordinate changed, so just the
        // failures are examined. The document started empty and must still be.
        if (!LoadDrawing(other, box)) {
            EXPECT_EQ(&other.Drawing(), current) << round;
            EXPECT_EQ(other.Drawing().Count(), 0) << round;
        }
    }
}

TEST_F(DamagedFile, UnknownHeadersAreRefusedWith464) {
    for (const std::string header : {"ORTHEX 0.9", "ORTHEX 1.5", "ORTHEX 1.4a", "GEO", ""}) {
        std::vector<std::uint8_t> file = SampleFile();
        TGeoBytes b;
        // Written with its own length, so the empty header is a length of 0 and no characters.
        // "ORTHEX 1.4a" shows that a known version as a mere prefix is not enough.
        b.Text(header);
        file.erase(file.begin(), file.begin() + 12);
        file.insert(file.begin(), b.data.begin(), b.data.end());
        ExpectRefused(file, header);
        ASSERT_EQ(box.shown.size(), 1u) << header;
        // The message quotes the header that was read, here "GEO" between text 464 and " .".
        EXPECT_EQ(box.shown[0].text, LoadText(464) + header + " .");
        EXPECT_EQ(box.shown[0].caption, LoadText(450));
        EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONHAND);
    }
}

TEST_F(DamagedFile, MissingFileOrWrongRecordTypeIsRefusedWith458) {
    struct Case {
        const char* what;
        std::size_t at;  // byte to change
        std::uint8_t value;
    };
    // Each table has a head of four int16, 8 bytes; a pen takes 12 bytes and a brush 10. That puts
    // the brushes at 12 + 68 = 80 and the drawing at 80 + 58 = 138.
    const std::size_t pens = 12, brushes = pens + 8 + 5 * 12;
    const std::size_t drawing = brushes + 8 + 5 * 10;
    for (const Case& c :
         {Case{"pen table absent", pens, 0}, Case{"brush table for pens", pens, 148},
          Case{"pen table for brushes", brushes, 147},
          Case{"unknown drawing type", drawing, 150}}) {
        std::vector<std::uint8_t> file = SampleFile();
        // Changes the low byte of the int16 record type; the high byte is 0 for all these types.
        // Pens have 147, brushes 148, the drawing 149.
        file[c.at] = c.value;
        ExpectRefused(file, c.what);
        EXPECT_EQ(box.shown.back().text, LoadText(458)) << c.what;
    }
    document.geoFileName = Path("missing.geo");
    box.shown.clear();
    EXPECT_FALSE(LoadDrawing(document, box));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, LoadText(458));
    EXPECT_EQ(Snapshot(), before_);
}

}  // namespace
